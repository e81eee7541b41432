#!/usr/bin/env python3
"""Checks the shape of the source tree: which layer may include which, and how long a file may be.

  check_layers.py ROOT layers   engine never includes game or app; game never includes app; neither
                                game nor app includes SDL; the
                                game's economy is a plain model; game folders include only their
                                own layer or lower ones, so no new cycle can form between them;
                                within the gameplay layer only the folder edges listed in
                                SHARED_EDGES are allowed.
  check_layers.py ROOT lengths  no source file is longer than MAX_LINES.
  check_layers.py ROOT lookups  every T::Instance() lookup in game/ whose null case is a silent
                                branch says why the object is optional, in a comment on the line
                                or the line before; an object that must exist goes through
                                MD_REQUIRE (engine/core/Check.h) instead.

Each finding names the file and the include, and the exit status is 1 when there is one.
"""
import os
import re
import sys

# Game folders from the bottom up. A folder may include folders of a lower layer. Only the
# gameplay controllers share a layer and include each other (they address one another through
# their Instance, as the game's rules are written); everywhere else an include within a layer is
# refused, so the folders of one layer stay independent.
GAME_LAYERS = [
    ["economy"],
    ["notifications", "persistence"],
    ["ui"],
    ["sdk"],
    ["board", "challenges", "level", "rewards"],
    ["scenes"],
]
SHARED_LAYER = {"board", "challenges", "level", "rewards"}
# The includes between gameplay folders that exist today, each with what it is for. An edge not
# listed here is refused, so a new cycle between these folders is a decision, not an accident.
# To add one, first try the lower way: a callback set by the scene builder, or the piece moved to
# the folder that owns it. If the include is the right shape, add the edge here with its reason.
SHARED_EDGES = {
    ("board", "challenges"): "merges, unlocks and crates count toward the daily challenges",
    ("board", "level"): "pieces and the race read and pay into the game controller",
    ("board", "rewards"): "a crate offers its video and a full board offers the free piece",
    ("challenges", "level"): "challenge values and rewards read the game controller",
    ("challenges", "rewards"): "the free hypermode reward runs the ad controller's clock",
    ("level", "board"): "the controller buys, places and races pieces on the board",
    ("level", "challenges"): "the controller counts purchases and hides the challenge button",
    ("level", "rewards"): "the controller opens the gift, upgrade and idle popups and the ads",
    ("rewards", "board"): "rewards place pieces on free spots of the board",
    ("rewards", "level"): "rewards pay into the game controller",
}
# What the plain model may use of the engine: no widgets, no drawing, no scene objects.
ECONOMY_FORBIDDEN = ("engine/ui/", "engine/render/", "engine/core/GameObject", "engine/core/Component")
MAX_LINES = 600
SOURCE_DIRS = ["engine", "game", "app", "tests", "bench", "tools", "fuzz", "platform"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# SDL stays behind the engine's platform and render seams, so an Android layer swaps it out alone.
SDL_INCLUDE = re.compile(r'^\s*#\s*include\s+[<"](SDL[^>"]*)[>"]', re.M)


def sources(root, tops, endings=(".h", ".cpp")):
    for top in tops:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith(endings):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, root), path


def layer_of(folder):
    for index, layer in enumerate(GAME_LAYERS):
        if folder in layer:
            return index
    return None


def include_findings(file, include):
    top = file.split("/")[0]
    if top == "engine" and include.startswith(("game/", "app/")):
        return [f"{file}: the engine includes {include}"]
    if top != "game":
        return []
    if include.startswith("app/"):
        return [f"{file}: the game includes {include}"]
    folder = file.split("/")[1]
    if folder == "economy" and include.startswith(ECONOMY_FORBIDDEN):
        return [f"{file}: the economy model includes {include}"]
    if not include.startswith("game/") or include.count("/") < 2:
        return []
    target = include.split("/")[1]
    if target == folder:
        return []
    mine, theirs = layer_of(folder), layer_of(target)
    if mine is None or theirs is None:
        unknown = folder if mine is None else target
        return [f"{file}: game/{unknown} is in no layer; add it to GAME_LAYERS in tests/check_layers.py"]
    if theirs > mine:
        return [f"{file}: game/{folder} includes the higher game/{target} ({include})"]
    if theirs == mine and folder not in SHARED_LAYER:
        return [f"{file}: game/{folder} includes game/{target} of the same layer ({include})"]
    if theirs == mine and (folder, target) not in SHARED_EDGES:
        return [
            f"{file}: game/{folder} includes game/{target} ({include}), an edge between gameplay folders "
            "that is not in SHARED_EDGES; pass the call down through a callback set by the scene builder, "
            "or add the edge to SHARED_EDGES in tests/check_layers.py with the reason it is needed"
        ]
    return []


def check_layers(root):
    findings = []
    for file, path in sources(root, ["engine", "game", "app"]):
        with open(path, encoding="utf-8") as text:
            source = text.read()
        for include in INCLUDE.findall(source):
            findings += include_findings(file, include)
        if file.split("/")[0] in ("game", "app"):
            findings += [f"{file}: includes {include}; SDL is the engine's business" for include in SDL_INCLUDE.findall(source)]
    return findings


def check_lengths(root):
    findings = []
    for file, path in sources(root, SOURCE_DIRS, (".h", ".cpp", ".py")):
        with open(path, encoding="utf-8") as text:
            lines = sum(1 for _ in text)
        if lines > MAX_LINES:
            findings.append(f"{file}: {lines} lines (at most {MAX_LINES}); split it by what its parts do")
    return findings


LOOKUP = re.compile(r"\b([A-Za-z_]\w*)::Instance\(\)(?!\s*\.)")
LOCAL_LOOKUP = re.compile(r"^\s*(?:const\s+)?(?:auto|[A-Za-z_][\w:]*)\s*\*\s*([A-Za-z_]\w*)\s*=\s*[\w:]+::Instance\(\);")
NULL_TEST = r"(\bif\s*\(\s*!?\s*{v}\b|\b{v}\s*&&|!{v}\b|\b{v}\s*\?|\b{v}\s*[=!]=\s*nullptr|(&&|\|\|)\s*{v}\s*[)&|])"
NULL_TEST_LINES = 10
# A file whose every lookup is optional says so once (the automation driver's dumps report what
# exists).
ALL_OPTIONAL = "A dump reports what exists"
# Files whose silent lookups are not yet sorted into required and optional, with how many they
# hold; a new silent lookup there is refused all the same. Drop an entry once its file is done.
UNSORTED = {}


def silent_lookups(lines):
    """The 1-based lines of Instance() lookups with a silent null branch and no reason given."""
    found, said_lines = [], set()
    for i, line in enumerate(lines):
        for match in LOOKUP.finditer(line):
            if "MD_REQUIRE(" in line[: match.start()]:
                continue
            start = i - 1 if not line.lstrip().startswith("if") and i and lines[i - 1].rstrip().endswith("=") else i
            local = LOCAL_LOOKUP.match(line)
            if lines[start].lstrip().startswith(("if (", "if(")):
                branch = True
            elif local:
                test = re.compile(NULL_TEST.format(v=re.escape(local.group(1))))
                branch = bool(test.search("\n".join(lines[i + 1 : i + 1 + NULL_TEST_LINES])))
            else:
                branch = False
            if not branch:
                continue
            # A reason on the line, the line before, or shared by a run of lookups right above.
            said = any("//" in lines[k] for k in range(start, i + 1))
            said = said or (start > 0 and (lines[start - 1].lstrip().startswith("//") or start - 1 in said_lines))
            if said:
                said_lines.add(i)
            else:
                found.append(i + 1)
    return found


def check_lookups(root):
    findings = []
    for file, path in sources(root, ["game"]):
        with open(path, encoding="utf-8") as text:
            source = text.read()
        if ALL_OPTIONAL in source:
            continue
        lines = silent_lookups(source.split("\n"))
        if len(lines) <= UNSORTED.get(file, 0):
            continue
        for line in lines:
            findings.append(
                f"{file}:{line}: an Instance() lookup with a silent null branch and no reason; use "
                "MD_REQUIRE if every scene running this code builds the object, else say on the line "
                "or the line before why it is optional"
            )
    return findings


CHECKS = {"layers": check_layers, "lengths": check_lengths, "lookups": check_lookups}


def main(argv):
    if len(argv) != 3 or argv[2] not in CHECKS:
        print(__doc__)
        return 2
    findings = CHECKS[argv[2]](argv[1])
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
