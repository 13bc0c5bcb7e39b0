#!/usr/bin/env bash
# Builds the Debian package of a finished build into a scratch directory and
# checks what a player's dpkg would get: every file in its place, none of the
# desktop caches (they belong to shared-mime-info and friends, and a package
# that ships them fails to install), the version, and the dependencies.
# Usage: package_test.sh BUILD_DIR VERSION
set -u
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$work/velmor_${version}_amd64.deb
[ -f "$deb" ] || { fail "no $(basename "$deb") (found: $(ls "$work"))"; exit 1; }

dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort > "$work/files"
expected=(
  /usr/bin/velmor
  /usr/bin/velmor-cli
  /usr/share/applications/velmor.desktop
  /usr/share/doc/velmor/copyright
  /usr/share/man/man6/velmor-cli.6.gz
  /usr/share/man/man6/velmor.6.gz
  /usr/share/metainfo/io.github.velmor.Velmor.metainfo.xml
  /usr/share/mime/packages/velmor.xml
)
for size in 16 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/velmor.png")
done
printf '%s\n' "${expected[@]}" | sort > "$work/expected"
diff -u "$work/expected" "$work/files" >"$work/diff" || { fail "files in the package (- missing, + extra):"; cat "$work/diff"; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = velmor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
depends=$(field Depends)
for needed in fonts-comic-neue libqt6widgets6 libqt6multimedia6 libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done

# The pages must come out of the package readable, without roff warnings.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
for page in velmor velmor-cli; do
  warnings=$(cd "$work/root" && gzip -dc "usr/share/man/man6/$page.6.gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page.6: $warnings"
done
packaged_version=$(cd "$work/root" && ./usr/bin/velmor-cli --version)
[ "$packaged_version" = "velmor-cli $version" ] || fail "packaged velmor-cli --version: $packaged_version"

[ $failures -eq 0 ] && echo "package checks passed"
exit $((failures > 0))
