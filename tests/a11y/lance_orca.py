"""Starts Orca as /usr/bin/orca does, alone on a test's private desktop.

Orca refuses to start while a process named orca of the same user runs anywhere on the
machine, and names its own process orca: two tests on two private desktops (each with its own
buses) would stop each other. Here Orca neither looks for the others nor takes their name.

    lance_orca.py [orca's options]
"""

import shutil
import sys

chemin = shutil.which("orca")
if chemin is None:
    sys.exit("orca is not installed")
with open(chemin, encoding="utf-8") as f:
    source = f.read()
orca = {"__name__": "orca_de_test", "__file__": chemin}
exec(compile(source, chemin, "exec"), orca)  # defines its functions; main() is not run
orca["otherOrcas"] = lambda: []
orca["setProcessName"] = lambda nom: False
sys.argv = [chemin, *sys.argv[1:]]
sys.exit(orca["main"]())
