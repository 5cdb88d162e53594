#!/usr/bin/python3
"""Prints the accessibility tree of the application named APP as a screen reader meets it over
AT-SPI: one line per showing node, "role<TAB>name<TAB>text". With PRESS NAME, does the press action
of the first showing button called NAME instead; with FOCUS NAME, gives the focus to the first
showing node called NAME. Usage: accessible_tree.py APP [PRESS|FOCUS NAME]"""
import sys

import pyatspi


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def one_line(text):
    return text.replace("\n", " ").replace("\r", " ")


def text_of(node):
    try:
        text = node.queryText()
        return one_line(text.getText(0, text.characterCount))
    except Exception:
        return ""


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def main():
    app = application(sys.argv[1])
    if app is None:
        print("no application " + sys.argv[1], file=sys.stderr)
        return 1
    nodes = [n for n in walk(app) if showing(n)]
    if len(sys.argv) == 2:
        for node in nodes:
            print("%s\t%s\t%s" % (node.getRoleName(), one_line(node.name), text_of(node)))
        return 0
    verb, name = sys.argv[2], sys.argv[3]
    for node in nodes:
        if node.name != name:
            continue
        if verb == "PRESS":
            node.queryAction().doAction(0)
        else:
            node.queryComponent().grabFocus()
        return 0
    print("nothing called " + name, file=sys.stderr)
    return 1


sys.exit(main())
