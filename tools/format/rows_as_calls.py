#!/usr/bin/env python3
"""Rewrites the Qt Test data rows of the given files as calls of TestSupport::Row.

    QTest::newRow("name") << a << b;   becomes   Row("name", a, b);

clang-format 14 breaks a << chain between every two string literals, which would stand most table rows
on three lines; a call's arguments wrap like any other. The files are changed in place; each gains the
include of support/DataRow.h and, where it does not use the whole TestSupport namespace, a using
declaration of Row (a header in namespace TestSupport needs neither). Rows with a comment inside are
left as they are and named on standard error. Run clang-format on the files afterwards.

    tools/format/rows_as_calls.py $(git grep -l 'QTest::newRow' -- tests)
"""
import re
import sys


def skip_literal(s, i):
    """The index after the string or character literal that starts at s[i]."""
    quote = s[i]
    i += 1
    while s[i] != quote:
        i += 2 if s[i] == '\\' else 1
    return i + 1


def split_top_level(s, separator, stop=None):
    """s split at `separator` outside brackets and literals, up to `stop` at the top level."""
    parts, depth, i, start = [], 0, 0, 0
    while i < len(s):
        c = s[i]
        if c in '"\'':
            i = skip_literal(s, i)
            continue
        if s.startswith('//', i) or s.startswith('/*', i):
            return None  # a comment inside the statement
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif depth == 0 and stop and c == stop:
            parts.append(s[start:i])
            return parts, i
        elif depth == 0 and s.startswith(separator, i):
            parts.append(s[start:i])
            i += len(separator)
            start = i
            continue
        i += 1
    raise ValueError('statement without an end')


def one_line(text):
    """The text on one line: line breaks and the indentation after them become one blank."""
    return re.sub(r'\s*\n\s*', ' ', text.strip())


def convert(source, path):
    out, done = [], 0
    for match in re.finditer(r'QTest::newRow\(', source):
        if match.start() < done:
            continue
        result = split_top_level(source[match.start():], '<<', stop=';')
        if result is None:
            line = source.count('\n', 0, match.start()) + 1
            print(f'{path}:{line}: a comment inside the row; left as it is', file=sys.stderr)
            continue
        parts, length = result
        head = parts[0].strip()
        name = head[len('QTest::newRow('):-1]
        out.append(source[done:match.start()])
        out.append('Row(' + ', '.join(one_line(p) for p in [name] + parts[1:]) + ')')
        done = match.start() + length
    out.append(source[done:])
    return ''.join(out)


def top_includes(lines):
    """Indices of the #include lines before the first line of code (the .moc include at the end is not one)."""
    found = []
    for k, line in enumerate(lines):
        stripped = line.strip()
        if stripped.startswith('#include'):
            found.append(k)
        elif stripped and not stripped.startswith(('//', '#pragma', '#if', '#endif', '#define')):
            break
    return found


def add_declarations(source):
    lines = source.split('\n')
    if '"support/DataRow.h"' not in source:
        includes = top_includes(lines)
        support = [k for k in includes if '"support/' in lines[k]]
        if support:
            lines.insert(support[0], '#include "support/DataRow.h"')
        else:
            lines.insert(includes[-1] + 1, '#include "support/DataRow.h"')
    text = '\n'.join(lines)
    if 'using namespace TestSupport;' in text or 'namespace TestSupport {' in text:
        return text
    lines.insert(top_includes(lines)[-1] + 1, '\nusing TestSupport::Row;')
    return '\n'.join(lines)


for path in sys.argv[1:]:
    if path.endswith('support/DataRow.h'):
        continue  # Row itself
    with open(path, encoding='utf-8') as f:
        source = f.read()
    converted = convert(source, path)
    if converted != source:
        with open(path, 'w', encoding='utf-8') as f:
            f.write(add_declarations(converted))
