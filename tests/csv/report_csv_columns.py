"""The reports' CSV files, as a spreadsheet reads them.

Sets up a program folder with kestrane-cli, writes the CSV of the income, expenses, combined and
status reports, and reads each with Python's own csv reader: the header holds the report's
columns, every row has as many fields as the header, every amount reads as a number, and a
text with a comma stays one field.

    python3 report_csv_columns.py PATH-OF-KESTRANE-CLI
"""
import csv
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from kestrane_cli import cli_path, load, run  # noqa: E402

LANDLORD = '{"LandlordCode":"MyBus","HeadingName":"Harbourside Lettings","MoneySymbol":"$","TaxDescription":"GST","DataVersion":"6.1"}'
TENANTS = [
    '{"TenantCode":"T1","TenantName":"Jo Smith"}',
    '{"TenantCode":"T2","TenantName":"Sam \\"Sammy\\" Lee"}',
]
PROPERTIES = [
    '{"PropertyId":"A1","PropertyName":"Harbour View, upstairs","TenantCode":"T1"}',
    '{"PropertyId":"B2","PropertyName":"Flat Two","TenantCode":"T2"}',
    '{"PropertyId":"C3","PropertyName":"Garage"}',
]
LEDGER = [
    '{"PropId":"A1","TenantId":"T1","EntryDate":"01/01/2010","Description":"Rent","Charges":400,"Tax":40}',
    '{"PropId":"A1","TenantId":"T1","EntryDate":"01/05/2010","Description":"Receipt","Receipts":440}',
    '{"PropId":"B2","TenantId":"T2","EntryDate":"01/01/2010","Description":"Rent","Charges":380}',
    '{"PropId":"B2","TenantId":"T2","EntryDate":"01/10/2010","Description":"Credit, broken heater","Charges":-50,"Tax":-5}',
    '{"PropId":"B2","TenantId":"T2","EntryDate":"01/12/2010","Description":"Receipt","Receipts":1000}',
]
EXPENSES = [
    '{"PropertyId":"A1","ExpenseDate":"01/15/2010","ExpenseText":"Plumbing, hot water","Cost":120,"PayTo":"Joe \\"Pipes\\""}',
    '{"PropertyId":"A1","ExpenseDate":"01/20/2010","ExpenseText":"Plumbing, hot water","Cost":80.5,"PayTo":"Joe Pipes"}',
    '{"PropertyId":"B2","ExpenseDate":"01/22/2010","ExpenseText":"Rates","Cost":-60,"PayTo":"Council"}',
    '{"PropertyId":"Z9","ExpenseDate":"01/25/2010","ExpenseText":"Insurance","Cost":95,"PayTo":"Harbour Insurance"}',
]
RANGE = ["--from", "2010-01-01", "--to", "2010-01-31"]
AMOUNTS = {"Charges", "Tax", "Receipts", "Expenses", "Balance"}

# Each report: its command line, the header its CSV must have, and a text that must be read
# back as one whole field.
REPORTS = [
    ("income.csv", ["report", "--type", "income", "--by", "tenant", "--charges", "--receipts"] + RANGE,
     ["Line", "Group", "Date", "Property", "Description", "Charges", "Tax", "Receipts"], "Credit, broken heater"),
    ("expenses.csv", ["report", "--type", "expenses", "--by", "property"] + RANGE,
     ["Line", "Group", "Date", "Property", "Description", "Pay To", "Expenses"], 'Joe "Pipes"'),
    ("expenses-by-description.csv", ["report", "--type", "expenses", "--by", "description", "--totals-only"] + RANGE,
     ["Line", "Group", "Date", "Property", "Description", "Pay To", "Expenses"], "Plumbing, hot water"),
    ("both.csv", ["report", "--type", "both", "--by", "property"] + RANGE,
     ["Section", "Line", "Group", "Date", "Property", "Description", "Pay To", "Receipts", "Expenses"],
     "Harbour View, upstairs"),
    ("status.csv", ["status"], ["Tenant", "Name", "Property", "Balance"], 'Sam "Sammy" Lee'),
]


def problems_of(path, header, whole_field):
    problems = []
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, strict=True))
    if not rows or rows[0] != header:
        return ["header %s, expected %s" % (rows[0] if rows else "missing", header)]
    if len(rows) < 2:
        problems.append("no data lines")
    for number, row in enumerate(rows[1:], start=2):
        if len(row) != len(header):
            problems.append("line %d has %d fields, the header %d: %s" % (number, len(row), len(header), row))
            continue
        for name, value in zip(header, row):
            if name in AMOUNTS and value != "":
                try:
                    float(value)
                except ValueError:
                    problems.append("line %d: %s %r is no number" % (number, name, value))
    if not any(whole_field in row for row in rows[1:]):
        problems.append("no field reads %r" % whole_field)
    with open(path, "rb") as f:
        raw = f.read()
    if raw.count(b"\n") != raw.count(b"\r\n"):
        problems.append("a line does not end with CR LF")
    return problems


def main():
    cli = cli_path("report_csv_columns.py")
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        run(cli, folder, ["init"])
        load(cli, folder, "landlord.dat", [LANDLORD])
        load(cli, folder, "Tenant.dat", TENANTS)
        load(cli, folder, "Property.dat", PROPERTIES)
        load(cli, folder, "History.dat", LEDGER)
        load(cli, folder, "expenses.dat", EXPENSES)
        for name, args, header, whole_field in REPORTS:
            run(cli, folder, args + ["--csv", name])
            for problem in problems_of(os.path.join(folder, name), header, whole_field):
                print("%s: %s" % (name, problem))
                failed = True
    sys.exit(1 if failed else 0)


main()
