#!/usr/bin/env python3
"""The layers as the build links them, checked against the tree and the README.

Usage: layers.py SOURCE_DIR [--draw | --redraw-readme | --readme] [CMAKE_OPTION...]

It configures a tree of its own (the build being tested is left alone) and reads the link graph
as CMake draws it (cmake --graphviz), with the folder of every target (cmake/Layers.cmake writes
them). It fails when
  - the libraries link in a circle;
  - a folder's libraries mix toolkit-free and Qt ones (a library is Qt when it links a Qt
    library, directly or through others; QtCore counts);
  - a project include is not folder-qualified ("Location.h") or climbs out ("../x/y.h");
  - with --readme, the drawing in README.md differs from the one drawn here.
--draw prints the drawing instead of checking; --redraw-readme puts it in README.md.
"""
import os
import re
import subprocess
import sys
import tempfile

# Folders beside the layers, not in them: their libraries serve the tests and benchmarks.
BESIDE = ('tests', 'bench', 'fuzz')
# Object libraries are parts of another (Qt's compiled resources), not layers of their own.
LIBRARY_TYPES = {'STATIC_LIBRARY', 'SHARED_LIBRARY', 'MODULE_LIBRARY', 'INTERFACE_LIBRARY'}
README_MARK = '<!-- layers: drawn by tests/layers.sh'
WIDTH = 100


def configure(src, options, out):
    tree = os.path.join(out, 'tree')
    dot = os.path.join(out, 'graph.dot')
    subprocess.run(['cmake', '-S', src, '-B', tree, '-G', 'Ninja', '--graphviz=' + dot] + options,
                   stdout=subprocess.DEVNULL, check=True)
    return tree, dot


def read_graph(dot):
    """Names, the names of programs and tools (drawn as eggs), and each name's links."""
    label = {}
    shape = {}
    links = {}
    node = re.compile(r'^\s*"(node\d+)" \[ label = "([^"]*)", shape = (\w+) \];')
    edge = re.compile(r'^\s*"(node\d+)" -> "(node\d+)"')
    with open(dot, encoding='utf-8') as f:
        lines = f.readlines()
    for line in lines:
        m = node.match(line)
        if m:
            label[m.group(1)] = m.group(2)
            shape[m.group(2)] = m.group(3)
    for line in lines:
        m = edge.match(line)
        # CMake draws a test program that adds its own tests as linking itself: no circle.
        if m and m.group(1) != m.group(2):
            links.setdefault(label[m.group(1)], set()).add(label[m.group(2)])
    return shape, links


def read_targets(tree):
    targets = {}
    with open(os.path.join(tree, 'pelmora-targets.txt'), encoding='utf-8') as f:
        for line in f:
            name, kind, folder = (line.rstrip('\n').split(' ', 2) + [''])[:3]
            targets[name] = (kind, folder)
    return targets


def find_cycle(links):
    state = {}
    for start in sorted(links):
        stack = [(start, iter(sorted(links.get(start, ()))))]
        path = [start]
        if state.get(start):
            continue
        state[start] = 1
        while stack:
            name, rest = stack[-1]
            step = next(rest, None)
            if step is None:
                state[name] = 2
                stack.pop()
                path.pop()
            elif state.get(step) == 1:
                return path[path.index(step):] + [step]
            elif not state.get(step):
                state[step] = 1
                stack.append((step, iter(sorted(links.get(step, ())))))
                path.append(step)
    return None


def qt_path(name, links, is_qt, memo):
    """How NAME reaches a Qt library ([name, ..., Qt6::Core]), or None."""
    if name in memo:
        return memo[name]
    memo[name] = None
    if is_qt(name):
        memo[name] = [name]
        return memo[name]
    for link in sorted(links.get(name, ())):
        found = qt_path(link, links, is_qt, memo)
        if found:
            memo[name] = [name] + found
            return memo[name]
    return None


def check_includes(src):
    errors = []
    folders = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    include = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
    for root, dirs, files in os.walk(src):
        dirs[:] = sorted(d for d in dirs if not d.startswith(('.', 'build')))
        for file in sorted(files):
            if not file.endswith(('.cpp', '.h', '.h.in')):
                continue
            path = os.path.join(root, file)
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = include.match(line)
                    if not m:
                        continue
                    name = m.group(1)
                    base = os.path.basename(name)
                    if name.endswith('.moc') or base.startswith(('moc_', 'ui_')):
                        continue  # generated beside the source by moc and uic
                    top = name.split('/', 1)[0]
                    if name.startswith(('../', './')) or '/' not in name or top not in folders:
                        where = os.path.relpath(path, src)
                        errors.append(f'{where}:{number}: #include "{name}" is not qualified by '
                                      'its folder ("results/Operations.h")')
    return errors


def draw(targets, links, is_qt_lib):
    """The layers, top first: each folder's libraries and programs with what they link."""
    product = {name for name, (kind, folder) in targets.items()
               if (kind in LIBRARY_TYPES or kind == 'EXECUTABLE')
               and folder and folder.split('/')[0] not in BESIDE}
    level = {}

    def level_of(name):
        if name not in level:
            level[name] = 0
            below = [level_of(link) + 1 for link in links.get(name, ()) if link in product]
            level[name] = max(below, default=0)
        return level[name]

    folders = {}
    for name in product:
        folders.setdefault(targets[name][1], []).append(name)
    order = sorted(folders, key=lambda f: (-max(level_of(n) for n in folders[f]), f))
    memo = {}
    lines = [f'{"folder":<20}{"library or program":<28}{"Qt":<4}links']
    for folder in order:
        first = True
        for name in sorted(folders[folder], key=lambda n: (-level_of(n), n)):
            shown = sorted(link for link in links.get(name, ())
                           if link in product or is_qt_lib(link))
            qt = 'Qt' if qt_path(name, links, is_qt_lib, memo) else ''
            line = f'{folder + "/" if first else "":<20}{name:<28}{qt:<4}'
            first = False
            for link in shown:
                if len(line) + len(link) + 1 > WIDTH and len(line) > 52:
                    lines.append(line.rstrip())
                    line = ' ' * 52
                line += link + ' '
            lines.append(line.rstrip())
    return '\n'.join(lines) + '\n'


def readme_drawing(src):
    """README.md's lines, and where its drawing's lines start and end (after its mark, inside
    the code block that follows it); None where it has none."""
    path = os.path.join(src, 'README.md')
    if not os.path.exists(path):
        return None
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    for i, line in enumerate(lines):
        if line.startswith(README_MARK) and i + 1 < len(lines) and lines[i + 1].startswith('```'):
            end = next((j for j in range(i + 2, len(lines)) if lines[j].startswith('```')), None)
            if end is not None:
                return lines, i + 2, end
    return None


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    src = os.path.abspath(argv[1])
    flags = {a for a in argv[2:] if a in ('--draw', '--redraw-readme', '--readme')}
    options = [a for a in argv[2:] if a not in flags]
    with tempfile.TemporaryDirectory() as out:
        tree, dot = configure(src, options, out)
        shape, links = read_graph(dot)
        targets = read_targets(tree)

    def is_qt_lib(name):
        return re.match(r'^Qt\d*::', name) is not None and shape.get(name) != 'egg'

    drawing = draw(targets, links, is_qt_lib)
    if '--draw' in flags:
        sys.stdout.write(drawing)
        return 0
    if '--redraw-readme' in flags:
        found = readme_drawing(src)
        if found is None:
            print(f'README.md has no drawing to replace after "{README_MARK}"', file=sys.stderr)
            return 1
        lines, start, end = found
        lines[start:end] = drawing.rstrip('\n').split('\n')
        with open(os.path.join(src, 'README.md'), 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines))
        return 0

    errors = []
    edges = sum(len(v) for v in links.values())
    if not edges:
        errors.append('no link edges found in the graph')
    cycle = find_cycle(links)
    if cycle:
        errors.append('the libraries link in a circle: ' + ' -> '.join(cycle))

    memo = {}
    kinds = {}
    for name, (kind, folder) in sorted(targets.items()):
        if kind in LIBRARY_TYPES and folder and folder.split('/')[0] not in BESIDE:
            qt = 'Qt' if qt_path(name, links, is_qt_lib, memo) else 'toolkit-free'
            kinds.setdefault(folder, {}).setdefault(qt, []).append(name)
    for folder, kind in sorted(kinds.items()):
        if len(kind) > 1:
            errors.append(f'{folder}/ mixes toolkit-free libraries ({" ".join(kind["toolkit-free"])})'
                          f' and Qt ones ({" ".join(kind["Qt"])}): a folder is one layer')

    errors += check_includes(src)

    if '--readme' in flags:
        found = readme_drawing(src)
        shown = '\n'.join(found[0][found[1]:found[2]]) + '\n' if found else None
        if shown is None:
            errors.append(f'README.md has no drawing of the layers after a line starting with '
                          f'"{README_MARK}"')
        elif shown != drawing:
            errors.append('README.md draws other layers than the build links (tests/layers.sh '
                          'SOURCE_DIR --redraw-readme draws them there); they are:\n' + drawing)

    if errors:
        for error in errors:
            print(error, file=sys.stderr)
        return 1
    print(f'{edges} links, no cycle; {len(kinds)} folders, each one kind; includes qualified'
          + ('; README draws the layers as linked' if '--readme' in flags else ''))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
