#!/usr/bin/python3
"""Prints a JUnit XML report as junitparser reads it: the suite, then each
test case, one JSON object a line."""
import json
import sys

from junitparser import JUnitXml, TestSuite

xml = JUnitXml.fromfile(sys.argv[1])
for suite in [xml] if isinstance(xml, TestSuite) else list(xml):
    print(json.dumps({"suite": suite.name, "tests": suite.tests, "failures": suite.failures,
                      "errors": suite.errors, "time": suite.time}))
    for case in suite:
        results = [{"kind": type(r).__name__, "type": r.type, "message": r.message, "text": r.text}
                   for r in case.result]
        print(json.dumps({"case": case.name, "classname": case.classname, "time": case.time,
                          "results": results, "out": case.system_out}))
