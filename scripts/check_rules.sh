#!/usr/bin/env bash
# Checks the written rules of CONTRIBUTING.md: check_rules.sh [BUILD_DIR].
# Always: every C++ file as clang-format 14 writes it, and no include that
# climbs out of its folder with "../" past the library boundaries. Given a
# configured and built tree, also: every ctest test carries a label and a
# timeout. The catalogues (translations/) must hold every text of the code,
# each translated, and nothing else: lupdate run over a scratch copy must
# leave it as it is. Each broken rule is listed; any fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-}
failed=0

# A tree copied without its history (a release tarball, a fresh machine's
# copy) has no git to ask: every source outside the build trees is checked.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t sources < <(find . \( -path './build*' -o -path './.git' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi
if [ "${#sources[@]}" -eq 0 ]; then
  echo "no C++ source found to check"
  exit 1
fi

unformatted=$(clang-format-14 --dry-run "${sources[@]}" 2>&1 | grep -oE '^[^:[:space:]]+\.(cpp|h):' | sort -u || true)
if [ -n "$unformatted" ]; then
  echo "not as clang-format-14 writes them (clang-format-14 -i FILE):"
  echo "$unformatted" | tr -d ':' | sed 's/^/  /'
  failed=1
fi

climbing=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\.\./' "${sources[@]}" || true)
if [ -n "$climbing" ]; then
  echo "includes through \"../\" (name the header from its library's root):"
  echo "$climbing" | sed 's/^/  /'
  failed=1
fi

source scripts/translated_folders.sh
if [ -x /usr/lib/qt6/bin/lupdate ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  for language in "${translation_languages[@]}"; do
    catalogue=translations/velmor_$language.ts
    cp "$catalogue" "$scratch/"
    run_lupdate "$language" "$scratch/velmor_$language.ts"
    # Unfinished: new in the code, or never translated; vanished or
    # obsolete: gone from the code.
    stale=$(grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$scratch/velmor_$language.ts" \
      | sed -n 's/.*<source>\(.*\)/\1/p' | sed 's/<\/source>$//' || true)
    if [ -n "$stale" ]; then
      echo "$catalogue: texts untranslated or gone from the code (bash scripts/update_translations.sh, then translate):"
      echo "$stale" | sed 's/^/  /'
      failed=1
    elif ! cmp -s "$catalogue" "$scratch/velmor_$language.ts"; then
      echo "$catalogue: not as lupdate writes it (bash scripts/update_translations.sh):"
      diff "$catalogue" "$scratch/velmor_$language.ts" | head -20 | sed 's/^/  /'
      failed=1
    fi
  done
else
  echo "lupdate is missing (bash scripts/setup.sh installs qt6-l10n-tools)"
  failed=1
fi

if [ -n "$build" ]; then
  unlabelled=$(ctest --test-dir "$build" --show-only=json-v1 | jq -r '
    .tests[] | . as $t
    | ([.properties[]?.name]) as $names
    | [(if ($names | index("LABELS")) then empty else "label" end),
       (if ($names | index("TIMEOUT")) then empty else "timeout" end)]
    | select(length > 0) | "\($t.name): no \(join(", no "))"')
  if [ -n "$unlabelled" ]; then
    echo "tests without a label or a timeout (set LABELS and TIMEOUT where the test is registered):"
    echo "$unlabelled" | sed 's/^/  /'
    failed=1
  fi
fi

exit $failed
