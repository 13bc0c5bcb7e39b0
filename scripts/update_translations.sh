#!/usr/bin/env bash
# Brings translations/velmor_LANG.ts up to the texts of the code: new texts
# come in unfinished, texts gone from the code are dropped. Translate the
# unfinished ones (Qt Linguist, or by hand) before committing:
# scripts/check_rules.sh refuses a catalogue that does not match the code.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/translated_folders.sh
for language in "${translation_languages[@]}"; do
  run_lupdate "$language" "translations/velmor_$language.ts" -no-obsolete
done
