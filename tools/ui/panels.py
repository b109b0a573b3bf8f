#!/usr/bin/env python3
"""Writes every panel template (bundle "uiprefab") and the interface effects (bundle "other").
Each module of tools/ui/screens builds its own panels in build(); run from anywhere:

    python3 tools/ui/panels.py

and commit what it writes."""

import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "screens"))

if __name__ == "__main__":
    for name in sorted(os.listdir(os.path.join(HERE, "screens"))):
        if name.endswith(".py") and not name.startswith("_"):
            importlib.import_module(name[:-3]).build()
