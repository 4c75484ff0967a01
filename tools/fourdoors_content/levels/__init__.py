"""One module per level (level1.py, level2.py, ...) and one for the shell (main.py).

A module builds its content when it is imported and says what it made:
  OUTPUTS  the Library objects it filled, one per content file;
  TABLES   file name -> a checker Table, a function(symbols) -> [problems], or a list of them; they
           run on the files as written, all loaded together as the game loads them.
discover() imports every module of this folder, so a new level module is picked up by itself.
"""
import importlib
import pkgutil


def discover():
    """(module name, module) of every module in this folder: main first, then the levels in order."""
    found = sorted(m.name for m in pkgutil.iter_modules(__path__))
    found.sort(key=lambda n: (n != "main", len(n), n))
    return [(n, importlib.import_module("%s.%s" % (__name__, n))) for n in found]
