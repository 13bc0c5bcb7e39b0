# The folders whose texts a player reads: lupdate's sources, shared by
# scripts/update_translations.sh and scripts/check_rules.sh.
# shellcheck disable=SC2034
translated_folders=(game net/ui record resources shell view)
