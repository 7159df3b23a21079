#!/usr/bin/env python3
"""Lists the functions of the page's program that can be on the call stack
while it waits for a key: those that reach the wait by direct calls, by
indirect calls of a matching type, or through the exception wrappers
(invoke_*) that call a function of the table. Only these need to be able to
put their frame aside and take it back, so only these are instrumented.

Usage: wait_path.py PROGRAM.wat WAIT_IMPORT OUTPUT
PROGRAM.wat is the text of the program linked without the instrumentation,
with its function names; OUTPUT gets one name a line.
"""
import re
import sys
from collections import defaultdict

NAME = r'\$((?:[^\s()\\]|\\.)+)'
TYPE_DEF = re.compile(r'^ \(type ' + NAME + r' \(func(.*)\)\)$')
IMPORT = re.compile(r'^ \(import "[^"]*" "[^"]*" \(func ' + NAME + r'(.*)\)\)$')
FUNC = re.compile(r'^ \(func ' + NAME + r'(.*)$')
CALL = re.compile(r'\(call ' + NAME)
CALL_INDIRECT = re.compile(r'\(call_indirect(?: ' + NAME + r')? \(type ' + NAME + r'\)')
ELEM = re.compile(r'^ \(elem \(i32\.const (\d+)\)')
CONSTANT = re.compile(r'^\s*\(i32\.const (\d+)\)\s*$')
SIGNATURE_PART = re.compile(r'\((param|result)((?: \$\S+)?(?: [if](?:32|64))+)\)')
VALUE_TYPE = re.compile(r'\b[if](?:32|64)\b')
INVOKE_LETTERS = {'i': 'i32', 'j': 'i64', 'f': 'f32', 'd': 'f64'}


def signature(text):
    """'(param $0 i32) (param $1 f64) (result i32)' as 'i32 f64 -> i32'."""
    params, results = [], []
    for kind, body in SIGNATURE_PART.findall(text):
        # The name of a parameter precedes its type; drop it.
        types = VALUE_TYPE.findall(re.sub(r'\$\S+', '', body))
        (params if kind == 'param' else results).extend(types)
    return ' '.join(params) + ' -> ' + ' '.join(results)


def invoke_signature(name):
    """invoke_vii calls a table function of type (i32 i32) -> nothing."""
    letters = name[len('invoke_'):]
    result = '' if letters[0] == 'v' else INVOKE_LETTERS[letters[0]]
    return ' '.join(INVOKE_LETTERS[letter] for letter in letters[1:]) + ' -> ' + result


def calls_back_into_the_program(function):
    """Whether an indirect call in this function may lead to the wait. The
    program's own code may wait behind a pointer, a virtual function or a
    std::function; the libraries' indirect calls (streams, locales, the
    exception runtime) reach only the libraries' own functions."""
    return 'vorsa' in function or function == 'main' or function.startswith('std::__2::__function::')


def unescape(name):
    """The text format escapes bytes as \\hh; the lists take names as written."""
    return re.sub(r'\\([0-9a-f]{2})', lambda match: chr(int(match.group(1), 16)), name)


def main():
    wat_path, wait_import, output_path = sys.argv[1:4]
    types = {}
    function_types = {}
    callers = defaultdict(set)           # callee -> functions calling it directly
    indirect_callers = defaultdict(set)  # signature -> functions calling that type indirectly
    table = {}                           # index -> function
    constant_invokes = []                # (caller, wrapper, table index)
    current = None
    invoke_waiting = None                # a wrapper called on the line before
    with open(wat_path, encoding='utf-8') as wat:
        for line in wat:
            if invoke_waiting is not None:
                match = CONSTANT.match(line)
                if match:
                    constant_invokes.append((current, invoke_waiting, int(match.group(1))))
                else:
                    callers[invoke_waiting].add(current)
                invoke_waiting = None
            if line.startswith(' (type '):
                match = TYPE_DEF.match(line.rstrip('\n'))
                if match:
                    types[match.group(1)] = signature(match.group(2))
                continue
            if line.startswith(' (import '):
                match = IMPORT.match(line.rstrip('\n'))
                if match:
                    function_types[match.group(1)] = signature(match.group(2))
                continue
            if line.startswith(' (func '):
                match = FUNC.match(line)
                current = match.group(1)
                function_types[current] = signature(match.group(2))
                continue
            match = ELEM.match(line)
            if match:
                offset = int(match.group(1))
                for position, function in enumerate(re.findall(NAME, line)):
                    table[offset + position] = function
                current = None
                continue
            if current is None:
                continue
            for callee in CALL.findall(line):
                # An exception wrapper's first argument is the table index of
                # the function it calls: a constant for a call that is direct
                # in the source.
                if callee.startswith('invoke_') and line.rstrip().endswith('(call $' + callee):
                    invoke_waiting = callee
                else:
                    callers[callee].add(current)
            for _table_name, type_name in CALL_INDIRECT.findall(line):
                indirect_callers[types[type_name]].add(current)

    # A call through an exception wrapper is a direct call of the function at
    # a constant index, else an indirect call of the wrapper's type.
    for caller, _wrapper, index in constant_invokes:
        callers[table[index]].add(caller)
    for callee in list(callers):
        if callee.startswith('invoke_'):
            indirect_callers[invoke_signature(callee)].update(callers.pop(callee))
    in_table = set(table.values())

    if wait_import not in function_types:
        sys.exit(f'{wat_path}: no function {wait_import}')
    reaching = {wait_import}
    pending = [wait_import]
    types_reaching = set()
    while pending:
        function = pending.pop()
        found = set(callers.get(function, ()))
        if function in in_table and function_types[function] not in types_reaching:
            types_reaching.add(function_types[function])
            found |= {caller for caller in indirect_callers.get(function_types[function], ())
                      if calls_back_into_the_program(caller)}
        for caller in found - reaching:
            reaching.add(caller)
            pending.append(caller)
    reaching.discard(wait_import)
    # The program waits from main on: a list without it was not read right.
    if 'main' not in reaching:
        sys.exit(f'{wat_path}: main does not reach {wait_import}; is the text in the format expected?')
    with open(output_path, 'w', encoding='utf-8') as output:
        for function in sorted(reaching):
            name = unescape(function)
            # The lists are split at commas outside brackets: a name whose
            # angle brackets do not pair up ("operator<<") is written with a
            # wildcard from its first to its last one. A dot is read as a
            # blank: a wildcard stands for it.
            if name.count('<') != name.count('>'):
                name = name[:name.index('<')] + '*' + name[name.rindex('>') + 1:]
            name = re.sub(r'\.+', '*', name)
            output.write(name + '\n')


if __name__ == '__main__':
    main()
