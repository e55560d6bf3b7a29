#!/usr/bin/env python3
"""Lists file-local names that two sources of one library share.

The libraries are compiled in batches (a unity build): the sources of a batch are one
translation unit, so a file-local name (in an anonymous namespace, or static at namespace
scope) defined in two sources of one library, or also declared by one of the project's
headers, either fails to compile or, for two functions of one name, quietly adds an overload
that another file of the batch may call. Each such name is printed with its files; the exit
status is 1 when there is any.

usage: tools/unity/unity-locals.py [source root, default: the project's src/]
"""
import collections
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))


def strip(text):
    text = re.sub(r'//[^\n]*', ' ', text)
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    text = re.sub(r'R"(\w*)\(.*?\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(\\.|[^'\\\n])*'", "''", text)
    text = re.sub(r'^\s*#[^\n]*(\\\n[^\n]*)*', ' ', text, flags=re.M)
    return text


KEYWORDS = {'const', 'constexpr', 'static', 'inline', 'auto', 'return', 'if', 'for', 'while',
            'switch', 'operator', 'sizeof', 'decltype', 'noexcept', 'override', 'final'}


def declared_name(stmt):
    stmt = stmt.strip()
    if not stmt or stmt.startswith(('using namespace', 'friend', 'Q_')):
        return None
    m = re.match(r'(?:template\s*<.*?>\s*)?(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)', stmt, re.S)
    if m:
        return m.group(1)
    m = re.match(r'using\s+(\w+)\s*=', stmt)
    if m:
        return m.group(1)
    if 'operator' in stmt.split('(')[0]:
        return None
    head = re.split(r'[=({\[]', stmt, maxsplit=1)[0]
    names = [n for n in re.findall(r'[A-Za-z_]\w*', head) if n not in KEYWORDS]
    return names[-1] if names else None


def file_names(path):
    """The file-local names of a file and the other names it declares at namespace scope,
    each as (enclosing named namespace, name)."""
    text = strip(open(path, encoding='utf-8', errors='replace').read())
    stack = []  # ('anon', ''), ('ns', name) or ('other', '')
    found = set()
    public = set()
    start = 0

    def note(stmt, local):
        name = declared_name(stmt)
        if name:
            scope = '::'.join(n for k, n in stack if k == 'ns')
            (found if local else public).add((scope, name))

    for m in re.finditer(r'[{};]', text):
        ch = m.group(0)
        stmt = text[start:m.start()]
        at_namespace_scope = all(k != 'other' for k, _ in stack)
        local = at_namespace_scope and (any(k == 'anon' for k, _ in stack) or re.match(r'\s*static\b', stmt))
        if ch == '{':
            named = re.search(r'\bnamespace\s+([\w:]+)\s*$', stmt)
            if re.search(r'\bnamespace\s*$', stmt):
                stack.append(('anon', ''))
            elif named:
                stack.append(('ns', named.group(1)))
            elif re.search(r'extern\s*""\s*$', stmt):
                stack.append(('ns', ''))
            else:
                if at_namespace_scope:
                    note(stmt, local)
                stack.append(('other', ''))
        elif ch == '}':
            if stack:
                stack.pop()
        elif at_namespace_scope:
            note(stmt, local)
        start = m.end()
    return found, public


def libraries(src):
    for folder, _, files in os.walk(src):
        if 'CMakeLists.txt' not in files:
            continue
        cmake = open(os.path.join(folder, 'CMakeLists.txt')).read()
        for m in re.finditer(r'vesk_add_library\((\w+)(.*?)\)', cmake, re.S):
            sources = re.findall(r'[\w/.-]+\.cpp', m.group(2))
            yield m.group(1), [os.path.join(folder, s) for s in sources]


def header_names(src):
    """Names the project's headers declare at namespace scope, with a header of each."""
    names = {}
    for folder, _, files in os.walk(src):
        for f in files:
            if f.endswith('.h'):
                path = os.path.join(folder, f)
                locals_, public = file_names(path)
                for key in public | locals_:
                    names.setdefault(key, os.path.relpath(path, ROOT))
    return names


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'src')
    declared = header_names(src)
    clashes = 0
    for library, sources in sorted(libraries(src)):
        owners = collections.defaultdict(list)
        for source in sources:
            for key in file_names(source)[0]:
                owners[key].append(os.path.relpath(source, ROOT))
        for (scope, name), files in sorted(owners.items()):
            shown = f'{scope}::{name}' if scope else name
            if len(files) > 1:
                clashes += 1
                print(f'{library}: {shown}: ' + ', '.join(files))
            if (scope, name) in declared:
                clashes += 1
                print(f'{library}: {shown}: ' + ', '.join(files) + f' (and declared in {declared[(scope, name)]})')
    return 1 if clashes else 0


if __name__ == '__main__':
    sys.exit(main())
