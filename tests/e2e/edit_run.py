#!/usr/bin/env python3
"""Edits an expanded billing run (key TAB record per line) to make one of the bad runs of
tests/e2e/bad_runs.sh. Each edit names a record by its type and, after '#', its number among the
records of that type (1 when left out):
  set:TYPE[#k]:FIELD=VALUE   sets a field of the record ('.' sends it empty)
  key:TYPE[#k]:FIELD=VALUE   sets a field of the record's key
  fields:TYPE[#k]:COUNT      cuts the record to COUNT fields
  keyfields:TYPE[#k]:COUNT   cuts the key to COUNT fields
  drop:TYPE[#k]              leaves the record out
  again:TYPE[#k]             sends the record twice
  first:TYPE[#k]             moves the record to the front of the run
VALUE takes Python escapes (\\x00) and N*TEXT for TEXT repeated N times.
usage: edit_run.py RUN EDITS > EDITED_RUN   (EDITS separated by ';')"""
import sys


def value_of(text):
    if '*' in text and text.split('*', 1)[0].isdigit():
        count, repeated = text.split('*', 1)
        return repeated * int(count)
    return text.encode('latin-1').decode('unicode_escape')


def find(lines, name):
    record_type, _, number = name.partition('#')
    number = int(number or 1)
    for i, (key, _record) in enumerate(lines):
        if key.split('//')[10:11] == [record_type]:
            number -= 1
            if number == 0:
                return i
    sys.exit(f'edit_run.py: no record {name}')


def main():
    run, edits = sys.argv[1], sys.argv[2].split(';')
    with open(run, encoding='latin-1') as f:
        lines = [tuple(line.rstrip('\n').split('\t', 1)) for line in f if line.strip() and not line.startswith('#')]
    for edit in edits:
        action, name, *rest = edit.split(':', 2)
        i = find(lines, name)
        key, record = lines[i]
        if action in ('set', 'key'):
            field, value = rest[0].split('=', 1)
            parts = (record if action == 'set' else key).split('//')
            parts += ['.'] * (int(field) + 1 - len(parts))
            parts[int(field)] = value_of(value)
            if action == 'set':
                record = '//'.join(parts)
            else:
                key = '//'.join(parts)
            lines[i] = (key, record)
        elif action == 'fields':
            lines[i] = (key, '//'.join(record.split('//')[:int(rest[0])]))
        elif action == 'keyfields':
            lines[i] = ('//'.join(key.split('//')[:int(rest[0])]), record)
        elif action == 'drop':
            del lines[i]
        elif action == 'again':
            lines.insert(i, lines[i])
        elif action == 'first':
            lines.insert(0, lines.pop(i))
        else:
            sys.exit(f'edit_run.py: unknown edit {edit}')
    out = sys.stdout.buffer
    for key, record in lines:
        out.write(f'{key}\t{record}\n'.encode('latin-1'))


main()
