#!/usr/bin/env bash
# The Debian package unpacked into a scratch root (dpkg -x, never installed): its files are where
# the desktop looks for them and valid, its dependencies were computed, and the kestrane-cli it
# holds sets up a program folder, loads a property and a tenant, bills them and prints, finding
# its printing module in the package's own library folder.
#   check-package.sh FILE.deb           a package built already (scripts/package.sh)
#   check-package.sh --build FOLDER     packages the build in FOLDER first (cpack; the ctest package.deb)
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

if [ "${1:-}" = "--build" ]; then
  (cd "$2" && cpack -G DEB -B "$scratch/cpack" > "$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack failed"; }
  deb=$(ls "$scratch"/cpack/*.deb)
else
  deb=$1
fi
[ -f "$deb" ] || fail "no package $deb"

root=$scratch/root
dpkg -x "$deb" "$root"
id=org.kestrane.Kestrane
for f in usr/bin/kestrane usr/bin/kestrane-cli usr/share/man/man1/kestrane.1.gz usr/share/man/man1/kestrane-cli.1.gz usr/lib/kestrane/modules/kestrane-cli-print.so \
         usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png \
         usr/share/icons/hicolor/256x256/apps/$id.png usr/share/doc/kestrane/copyright; do
  [ -e "$root/$f" ] || fail "the package holds no $f"
done
for size in 48 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
    fail "the ${size}x${size} icon is not $size pixels square"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
grep -qx 'Categories=Office;Finance;' "$root/usr/share/applications/$id.desktop" || fail "the menu entry is not under Office and Finance"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the software centre's entry names no release $version"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the dependencies were not computed: $(dpkg-deb -f "$deb" Depends)"
for program in usr/bin/kestrane usr/bin/kestrane-cli usr/lib/kestrane/modules/kestrane-cli-print.so; do
  if readelf -d "$root/$program" | grep -Eq 'RPATH|RUNPATH'; then fail "$program keeps a library path of the build"; fi
done

# A program folder of its own, named by KESTRANE_HOME, worked on from another folder.
export KESTRANE_HOME=$scratch/home QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch
cli=$root/usr/bin/kestrane-cli
cd "$scratch"
"$cli" --today 2010-03-01 init | grep -qx "Set up MyBus in $KESTRANE_HOME" || fail "init did not set up $KESTRANE_HOME"
echo '{"TenantCode":"T1","TenantName":"Sam Lee"}' | "$cli" records-load MyBus/Tenant.dat
echo '{"PropertyId":"A1","PropertyName":"Harbour View","TenantCode":"T1","ChargeDesc":["","Rent","","","","",""],"ChargeAmount":[0,400,0,0,0,0,0]}' |
  "$cli" records-load MyBus/Property.dat
"$cli" --today 2010-03-01 bill --mode update --period "March  2010" --bill-date 2010-02-28 2> "$scratch/bill.err" ||
  { cat "$scratch/bill.err"; fail "the billing run failed"; }
grep -qx "Ledger has been Updated" "$scratch/bill.err" || { cat "$scratch/bill.err"; fail "the billing run did not update the ledger"; }
"$cli" records MyBus/History.dat | grep -q '"Description":"Rent","Charges":400' || fail "the ledger holds no rent of 400"
"$cli" --today 2010-03-02 ledger --pdf ledger.pdf > /dev/null
head -c 5 "$KESTRANE_HOME/ledger.pdf" | grep -q '%PDF-' || fail "the ledger was not printed"
echo "check-package: $(basename "$deb") is sound"
