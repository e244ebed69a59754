"""What the almanac's word generators share: the string arrays of the
AlmanacTables.cpp just generated, and OpenCC (Debian's opencc) run over a
list of words, each kept to its number of characters, and the table that
folds their Traditional characters back to Simplified."""
import os
import re
import subprocess


def arrays(out, names):
    """The named string arrays of OUT/AlmanacTables.cpp, by name."""
    text = open(os.path.join(out, "AlmanacTables.cpp"), encoding="utf-8").read()
    found = {}
    for name in names:
        m = re.search(name + r"\[\d+\] = \{(.*?)\};", text, re.S)
        if not m:
            raise SystemExit(f"AlmanacTables.cpp has no {name}")
        found[name] = re.findall(r'"([^"]*)"', m.group(1))
    return found


def opencc(config, words):
    """Each word converted by an OpenCC configuration, character for character."""
    done = subprocess.run(["opencc", "-c", config], input="\n".join(words) + "\n", capture_output=True, text=True,
                          check=True)
    out = done.stdout.split("\n")[: len(words)]
    if len(out) != len(words):
        raise SystemExit(f"opencc {config} gave fewer lines than it was given")
    for s, t in zip(words, out):
        if len(s) != len(t):
            raise SystemExit(f"opencc {config} made {t} of {s}")
    return out


def fold_table(words):
    """Each Traditional character of the words' Traditional forms (OpenCC's
    Taiwan, Hong Kong and plain Traditional), with the Simplified one it
    stands for; a character that is the same in both writes is left out."""
    fold = {}
    for config in ("s2t.json", "s2tw.json", "s2hk.json"):
        for simplified, traditional in zip(words, opencc(config, words)):
            for s, t in zip(simplified, traditional):
                if s == t:
                    continue
                if fold.get(t, s) != s:
                    raise SystemExit(f"{t} folds to both {fold[t]} and {s}")
                fold[t] = s
    return sorted(fold.items())
