"""What each facility adds to the generated trees, one module per facility (or group of them).

A module may define any of these; every module's are used, in file-name order:
    CONTROLLERS = {name ending: behaviour type}   the controller beside a building
    STATIONS = {name ending: behaviour type}      the station beside an equipment object
    CHARACTERS = {model prefix: behaviour type}   a staff post's behaviour in place of the base Staff
    kind_template(gen, bundle, kind, template)    an equipment kind's template before it is written
    building(gen, index, name, obj, plan)         a building object of map index (plan: its layout entry)
    map_lists(gen, index, plan, lists)            the MapPoint lists {field: [(x, z), ...]} of a map
    map_tree(gen, index, tree)                    a whole map tree before it is written
    character(gen, model, row, tree)              a character model's tree (row: its Staff table row; None for "godman")
    effects(gen)                                  extra files of the effect and other bundles
Endings match the name with its map prefix left off; the first module that knows an ending wins.
"""
import importlib
import os
import pkgutil

MODULES = [importlib.import_module(__name__ + "." + m.name)
           for m in sorted(pkgutil.iter_modules([os.path.dirname(__file__)]), key=lambda m: m.name)]


def merged(table):
    out = {}
    for module in MODULES:
        for key, value in getattr(module, table, {}).items():
            out.setdefault(key, value)
    return out


CONTROLLERS = merged("CONTROLLERS")
STATIONS = merged("STATIONS")
CHARACTERS = merged("CHARACTERS")


def hook(name, *args):
    for module in MODULES:
        if hasattr(module, name):
            getattr(module, name)(*args)
