"""The export files of tenants and properties, as a spreadsheet or a mail merge reads them.

Sets up a program folder with kestrane-cli, exports the tenants and the properties with the
default columns and with every column, and reads each file with Python's own csv reader: every
line has one field per column, in column order, with the values of the records whole (commas,
quotes, line breaks and non-ASCII letters included), the full-width columns at 20 characters,
a value that begins like a formula behind an apostrophe, and every line ended by CR LF.

    python3 export_csv_columns.py PATH-OF-KESTRANE-CLI
"""
import csv
import json
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from kestrane_cli import cli_path, load, run  # noqa: E402

TENANTS = [
    {"TenantCode": "T1", "TenantName": "Smith", "Address1": "1 Main St", "Address3": "Town", "Postcode": "3000",
     "Mobile": "0400 111 222"},
    {"TenantCode": "T2", "TenantName": "Lee, Sam", "Address1": "Flat \"B\"", "Address2": "Rear\r\nBuilding",
     "Address3": "Upton", "Contact": "Zoë Brown", "Phone": "+61 3 9555 0100"},
    {"TenantCode": "T3", "TenantName": "=1+2", "Address1": "@SUM(A1)", "Address3": "-Town"},
]
PROPERTIES = [
    {"PropertyId": "A1", "PropertyName": "Unit 1, upstairs", "Address1": "14 Harbour St", "Address3": "Town"},
    {"PropertyId": "B2", "PropertyName": "Garage"},
]
TENANT_COLUMNS = [("tenant-code", "TenantCode", 0), ("tenant-name", "TenantName", 0), ("address-1", "Address1", 0),
                  ("address2", "Address2", 0), ("suburb", "Address3", 0), ("zip-code", "Postcode", 0),
                  ("phone", "Phone", 0), ("fax", "Fax", 0), ("contact", "Contact", 20),
                  ("contact-phone", "ContactPhone", 20), ("mobile", "Mobile", 20)]
PROPERTY_COLUMNS = [("property-code", "PropertyId", 0), ("property-description", "PropertyName", 0),
                    ("address-1", "Address1", 0), ("suburb", "Address3", 0)]
TENANT_DEFAULTS = ["tenant-name", "address-1", "address2", "suburb", "zip-code"]
PROPERTY_DEFAULTS = ["property-description", "address-1", "suburb"]


def expected_field(record, field, width):
    value = record.get(field, "")
    if width:
        return value.ljust(width)
    value = value.strip()
    return "'" + value if value[:1] in ("=", "+", "-", "@") else value


def problems_of(path, records, columns, ticked):
    chosen = [c for c in columns if c[0] in ticked]
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, strict=True))
    problems = []
    if len(rows) != len(records):
        return ["%d lines, expected %d" % (len(rows), len(records))]
    for number, (row, record) in enumerate(zip(rows, records), start=1):
        expected = [expected_field(record, field, width) for _, field, width in chosen]
        if row != expected:
            problems.append("line %d reads %r, expected %r" % (number, row, expected))
    with open(path, "rb") as f:
        raw = f.read()
    ends = raw.count(b"\r\n") - sum(r.get(field, "").count("\r\n") for r in records for _, field, _ in chosen)
    if ends != len(records) or not raw.endswith(b"\r\n"):
        problems.append("the lines do not each end with CR LF")
    return problems


def main():
    cli = cli_path("export_csv_columns.py")
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        run(cli, folder, ["init"])
        load(cli, folder, "Tenant.dat", [json.dumps(t) for t in TENANTS])
        load(cli, folder, "Property.dat", [json.dumps(p) for p in PROPERTIES])
        exports = [
            ("tenants", TENANTS, TENANT_COLUMNS, TENANT_DEFAULTS, None),
            ("tenants", TENANTS, TENANT_COLUMNS, [c[0] for c in TENANT_COLUMNS], "every"),
            ("properties", PROPERTIES, PROPERTY_COLUMNS, PROPERTY_DEFAULTS, None),
            ("properties", PROPERTIES, PROPERTY_COLUMNS, [c[0] for c in PROPERTY_COLUMNS], "every"),
        ]
        for source, records, columns, ticked, which in exports:
            name = "%s-%s.txt" % (source, which or "default")
            args = ["export", source, "--out", name]
            if which:
                args += ["--columns", ",".join(ticked)]
            run(cli, folder, args)
            for problem in problems_of(os.path.join(folder, name), records, columns, ticked):
                print("%s: %s" % (name, problem))
                failed = True
    sys.exit(1 if failed else 0)


main()
