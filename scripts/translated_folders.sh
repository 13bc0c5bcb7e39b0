# The folders whose texts a player reads, and lupdate as the catalogues are
# written with it: shared by scripts/update_translations.sh and
# scripts/check_rules.sh.
# shellcheck disable=SC2034
translated_folders=(game net/ui record resources shell view)
translation_languages=(en nl)

# run_lupdate LANGUAGE CATALOGUE [OPTION...]
run_lupdate() {
  local language=$1 catalogue=$2
  shift 2
  /usr/lib/qt6/bin/lupdate -silent -locations none -source-language fr -target-language "$language" "$@" \
    "${translated_folders[@]}" -ts "$catalogue"
}
