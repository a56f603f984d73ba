#!/usr/bin/env bash
# Runs scripts/check-includes.sh on small fixture trees: a clean one passes, and each planted arrow
# against the order fails with its file, line and message.
set -euo pipefail
check="$(cd "$(dirname "$0")/.." && pwd)/check-includes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A clean tree: every include points down or is allowed.
make_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    cd "$work/tree"
    mkdir -p docs scripts engine/core engine/math engine/ui engine/tests foundation/tests platform screens/tests \
        testkit bench app
    cat > docs/ARCHITECTURE.md <<'DOC'
```
top folders: engine platform foundation screens testkit app
engine sub-folders: core math ui
```
DOC
    add engine/core/A.h '#include "engine/core/B.h"'
    add engine/core/B.h '#include <vector>'
    add engine/math/M.h '#include "engine/core/A.h"'
    add engine/ui/U.h '#include "engine/math/M.h"'
    add engine/EngineTypes.cpp '#include "engine/ui/U.h"'
    add engine/tests/E.cpp '#include "engine/EngineTypes.h"'
    add platform/P.h '#include "engine/ui/U.h"'
    add foundation/F.cpp '#include "platform/P.h"'
    add foundation/tests/S.h '#include "testkit/K.h"'
    add foundation/tests/T.cpp '#include "foundation/tests/S.h"'
    add screens/tests/T.cpp '#include "foundation/F.h"'
    add testkit/K.h '#include "screens/W.h"'
    add bench/b.cpp '#include "testkit/K.h"'
    add app/main.cpp '#include "screens/W.h"'
    add app/main.cpp '#include "fmt/format.h"'
}
add() { echo "$2" >> "$1"; }

run() {
    set +e
    output=$("$check" "$work/tree" 2>&1)
    rc=$?
    set -e
}

make_tree
run
if [[ $rc -ne 0 ]]; then
    echo "FAIL clean tree: rc=$rc"; echo "$output"; failures=$((failures + 1))
fi

# file | include planted as its last line | expected message (after "file:line: ")
cases=(
    'platform/P.h|foundation/F.h|includes a higher layer: platform -> foundation (foundation/F.h)'
    'app/main.cpp|testkit/K.h|production code includes test support: app -> testkit (testkit/K.h)'
    'foundation/F.cpp|engine/tests/S.h|production code includes a tests/ path: foundation -> engine (engine/tests/S.h)'
    'screens/tests/T.cpp|foundation/tests/S.h|tests include the tests/ of another folder: screens -> foundation (foundation/tests/S.h)'
    'foundation/tests/T.cpp|screens/W.h|tests include a higher layer: foundation -> screens (screens/W.h)'
    'testkit/K.h|app/A.h|testkit includes a higher layer: testkit -> app (app/A.h)'
    'bench/b.cpp|app/A.h|a benchmark or fuzz target includes app/: bench -> app (app/A.h)'
    'bench/b.cpp|screens/tests/S.h|a benchmark or fuzz target includes a tests/ path (use testkit/): bench -> screens (screens/tests/S.h)'
    'engine/core/A.h|engine/math/M.h|includes a higher engine sub-folder: engine/core -> engine/math (engine/math/M.h)'
    'engine/math/M.h|engine/EngineTypes.h|engine/math/ includes the root of engine/, its top: engine/math -> engine (engine/EngineTypes.h)'
    'engine/ui/U.h|engine/audio/Audio.h|engine/audio/ is not in the engine sub-folder order: engine/ui -> engine/audio (engine/audio/Audio.h)'
)
for c in "${cases[@]}"; do
    IFS='|' read -r file include message <<<"$c"
    make_tree
    add "$file" "#include \"$include\""
    line=$(wc -l < "$file" | tr -d ' ')
    run
    if [[ $rc -ne 1 || "$output" != "$file:$line: $message" ]]; then
        echo "FAIL $file -> $include: rc=$rc, expected \"$file:$line: $message\", got:"; echo "$output"
        failures=$((failures + 1))
    fi
done

# A listed exception allows its arrow; once the arrow is gone, the stale entry fails.
make_tree
add platform/P.h '#include "foundation/F.h"'
echo 'platform/P.h: foundation/F.h' > scripts/include-exceptions.txt
run
[[ $rc -eq 0 ]] || { echo "FAIL listed exception: rc=$rc"; echo "$output"; failures=$((failures + 1)); }
sed -i '$d' platform/P.h
run
if [[ $rc -ne 1 || "$output" != *"no longer occurs, remove it: platform/P.h: foundation/F.h"* ]]; then
    echo "FAIL stale exception: rc=$rc"; echo "$output"; failures=$((failures + 1))
fi

if [[ $failures -ne 0 ]]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "check-includes: all cases passed"
