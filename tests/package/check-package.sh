#!/usr/bin/env bash
# Builds the Debian package as the README says from two source trees made
# apart, as two clones of one commit are (other folders, made at other
# times, so that their files carry other times), each in its own build-deb
# folder with no SOURCE_DATE_EPOCH exported, and checks that the two
# packages are the same byte for byte (when not, it says which files
# differ), and that packing under another umask changes nothing the package
# holds. Then it checks the package: the installed program is hardened and
# has no RUNPATH, the dependencies name no library it does not link, and
# lintian, appstreamcli and desktop-file-validate, where they are
# installed, find nothing to report at the levels of error and warning. A
# missing checker is reported and the test counts as skipped (exit status
# 77).
#
#   check-package.sh SOURCE_DIR WORK_DIR [WARNINGS_AS_ERRORS]
#
# The two trees are copies of what git lists in SOURCE_DIR: its tracked
# files as they are in the working tree (uncommitted changes included) and
# the untracked files that git does not ignore, so that the check sees the
# tree it is run from. Both are built without precompiled headers, so that
# every file must include what it uses.
set -euo pipefail
source_dir="$1"
work="$2"
werror="${3:-OFF}"

# The README's steps export nothing: the package's build finds its time
# by itself.
unset SOURCE_DATE_EPOCH
# The usual umask: the .deb's own three members carry the file modes that
# the umask of the one who packs leaves (CPack has no setting for them).
# What they hold does not depend on it (checked below).
umask 022

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
skipped=()

if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "$source_dir is not a git working tree: the check copies the files git lists." >&2
    exit 77
fi

# A copy of the source tree in the folder $1. tar extracts with the time of
# the extraction (-m), as a clone checks its files out.
copy_tree() {
    local dest="$1" file
    rm -rf "$dest"
    mkdir -p "$dest"
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            # A tracked file deleted in the working tree is left out.
            if [[ -e "$source_dir/$file" || -L "$source_dir/$file" ]]; then
                printf '%s\0' "$file"
            fi
        done | tar -C "$source_dir" --null --no-recursion -T - -cf - | tar -C "$dest" -xmf -
}

# The README's steps in the tree $1: configured into its folder $2, with
# the check's two additions (no precompiled headers; warnings as errors
# when the test build has them), built and packed.
readme_configure() {
    (cd "$1" &&
        cmake -S . -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
            -DBUILD_TESTING=OFF -DKELVARO_BUILD_BENCHMARKS=OFF -DKELVARO_DEBIAN_BUILD_FLAGS=ON \
            -DKELVARO_PACKAGE_MAINTAINER="kelvaro package check <package-check@kelvaro.example>" \
            -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DKELVARO_WARNINGS_AS_ERRORS="$werror")
}
readme_build() {
    readme_configure "$1" build-deb &&
        cmake --build "$1/build-deb" &&
        (cd "$1/build-deb" && rm -f kelvaro_*.deb && cpack -G DEB)
}

# Says how the packages $1 and $2 differ: diffoscope's report where it is
# installed, else the control files, the archive members and their times,
# the files' modes, owners and times, and the files whose contents differ.
explain_difference() {
    local a="$1" b="$2"
    if command -v diffoscope >/dev/null; then
        diffoscope --text - "$a" "$b" | head -n 200 || true
        return
    fi
    local scratch="$work/difference"
    rm -rf "$scratch"
    mkdir -p "$scratch"
    echo "== the control files"
    diff <(dpkg-deb -I "$a" control) <(dpkg-deb -I "$b" control) || true
    echo "== the archive's members"
    diff <(ar tv "$a") <(ar tv "$b") || true
    echo "== the files' modes, owners, sizes and times"
    diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") || true
    echo "== the files' contents (SHA-256)"
    dpkg-deb -x "$a" "$scratch/a"
    dpkg-deb -x "$b" "$scratch/b"
    diff <(cd "$scratch/a" && find . -type f -exec sha256sum {} + | sort -k2) \
        <(cd "$scratch/b" && find . -type f -exec sha256sum {} + | sort -k2) || true
    rm -rf "$scratch"
}

# The first tree, then the second one once the first is built: the second
# tree's files are younger by the first build's time.
first="$work/first/kelvaro"
second="$work/second-clone/source"
copy_tree "$first"
readme_build "$first"
copy_tree "$second"
readme_build "$second" >"$work/second-build.log" 2>&1 || {
    cat "$work/second-build.log"
    echo "FAIL: the second tree does not build" >&2
    exit 1
}
build="$first/build-deb"
debs=("$build"/kelvaro_*.deb)
deb="${debs[0]}"
echo "== $deb"
other_debs=("$second"/build-deb/kelvaro_*.deb)
other="${other_debs[0]}"
if cmp -s "$deb" "$other"; then
    rm -rf "$work/second-clone"
else
    fail "the packages of two trees of one source differ: $deb and $other"
    explain_difference "$deb" "$other" >&2
fi

# Debian's flags alone decide the optimisation: -O2 as dpkg-buildflags
# gives it, and with DEB_BUILD_OPTIONS=noopt -O0, never the build type's -O3.
flags="$(grep -m1 'FLAGS =' "$build/build.ninja")"
grep -qw -- '-O2' <<<"$flags" && ! grep -qw -- '-O3' <<<"$flags" ||
    fail "the package's compile flags are not Debian's: $flags"
DEB_BUILD_OPTIONS=noopt readme_configure "$first" build-noopt >/dev/null
flags="$(grep -m1 'FLAGS =' "$first/build-noopt/build.ninja")"
grep -qw -- '-O0' <<<"$flags" && ! grep -qE -- '-O[1-3s]' <<<"$flags" ||
    fail "DEB_BUILD_OPTIONS=noopt does not give -O0 alone: $flags"
rm -rf "$first/build-noopt"

# Only what the program links is built: not the printer library.
! cmake --build "$build" --target help | grep -q kelvaro_printer ||
    fail "the package's build makes the printer library"

# The package's folders and files do not depend on the umask: the first
# tree packed once more under umask 077 holds the same control and data
# archives.
restricted="$work/umask-077"
rm -rf "$restricted"
(umask 077 && cd "$build" && cpack -G DEB -B "$restricted" >/dev/null)
restricted_debs=("$restricted"/kelvaro_*.deb)
for member in control.tar.gz data.tar.gz; do
    if ! cmp -s <(ar p "$deb" "$member") <(ar p "${restricted_debs[0]}" "$member"); then
        fail "packed under umask 077, the package's $member differs"
        explain_difference "$deb" "${restricted_debs[0]}" >&2
        break
    fi
done
rm -rf "$restricted"

contents="$work/package-contents"
rm -rf "$contents"
dpkg-deb -x "$deb" "$contents"

# The program as dpkg-buildflags' hardening makes it: bound at start-up,
# position-independent, stack protector, fortified functions; no RUNPATH.
dynamic="$(readelf -d "$contents/usr/bin/kelvaro")"
grep -q 'BIND_NOW' <<<"$dynamic" || fail "the program is not linked with -z now"
grep -q 'PIE' <<<"$dynamic" || fail "the program is not position-independent"
! grep -qE 'R(UN)?PATH' <<<"$dynamic" || fail "the program has a search path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
symbols="$(readelf --dyn-syms -W "$contents/usr/bin/kelvaro")"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
grep -qE '__[a-z_]+_chk@' <<<"$symbols" || fail "the program calls no fortified function"
if readelf -S -W "$contents/usr/bin/kelvaro" | grep -qE '\] \.(comment|note) '; then
    fail "the program keeps its .comment or .note section"
fi

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for library in libqt6printsupport6 libcups2; do
    ! grep -qw "$library" <<<"$depends" || fail "Depends names $library, which the program does not link"
done
for needed in libqt6widgets6 libqt6gui6 libodbc2 odbcinst libsqliteodbc; do
    grep -qw "$needed" <<<"$depends" || fail "Depends does not name $needed"
done
# The X11 platform plugin is in libqt6gui6; qt6-qpa-plugins holds only VNC
# and touch plugins the program does not use. Wayland's is recommended.
! grep -qw qt6-qpa-plugins <<<"$depends" || fail "Depends names qt6-qpa-plugins"
recommends="$(dpkg-deb -f "$deb" Recommends)"
echo "Recommends: $recommends"
# The Wayland plugin, and the fonts the windows are laid out for: Liberation
# Sans in the place of Arial, in either package that holds it, and a face
# with Chinese characters.
for needed in qt6-wayland fonts-liberation fonts-liberation2 fonts-wqy-zenhei; do
    grep -qw "$needed" <<<"$recommends" || fail "Recommends does not name $needed"
done

if command -v lintian >/dev/null; then
    echo "== lintian --pedantic -I"
    report="$(lintian --pedantic -I "$deb" 2>&1 | grep -v '^running with root privileges' || true)"
    [[ -z "$report" ]] || echo "$report"
    if grep -qE '^[EW]: ' <<<"$report"; then
        fail "lintian reports errors or warnings"
    fi
else
    skipped+=("lintian (package lintian)")
fi
if command -v appstreamcli >/dev/null; then
    echo "== appstreamcli validate --no-net"
    appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml ||
        fail "appstreamcli does not accept the metainfo"
else
    skipped+=("appstreamcli (package appstream)")
fi
if command -v desktop-file-validate >/dev/null; then
    echo "== desktop-file-validate"
    report="$(desktop-file-validate "$contents/usr/share/applications/kelvaro.desktop" 2>&1)" &&
        [[ -z "$report" ]] || fail "desktop-file-validate: $report"
else
    skipped+=("desktop-file-validate (package desktop-file-utils)")
fi

((failed == 0)) || exit 1
if ((${#skipped[@]} > 0)); then
    echo "Not installed, so not run: ${skipped[*]}"
    exit 77
fi
echo "The package passes every check."
