#!/bin/sh
# Every built .gau in the given folders: a PE32 DLL exporting exactly ImportTable
# and Linkage, importing only from Windows system DLLs.
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
status=0
found=0
for dir in "$@"; do
  for dll in "$dir"/*.gau; do
    [ -f "$dll" ] || continue
    found=$((found + 1))
    dump=$(i686-w64-mingw32-objdump -p "$dll") || { echo "FAIL $dll: objdump failed"; status=1; continue; }
    echo "$dump" | grep -q 'file format pei-i386' || { echo "FAIL $dll: not PE32"; status=1; }
    exports=$(echo "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
    [ "$exports" = "ImportTable Linkage " ] || { echo "FAIL $dll: exports '$exports'"; status=1; }
    imports=$(echo "$dump" | sed -n 's/^	DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
    for lib in $imports; do
      case "$lib" in
        kernel32.dll|msvcrt.dll|user32.dll) ;;
        *) echo "FAIL $dll: imports $lib"; status=1 ;;
      esac
    done
    [ $status = 0 ] && echo "ok $dll: exports $exports; imports $imports"
  done
done
[ $found -gt 0 ] || { echo "FAIL: no .gau files in $*"; status=1; }
exit $status
