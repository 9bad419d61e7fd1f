"""kestrane-cli on a program folder of its own, for the scripts that read its CSV files."""
import os
import subprocess
import sys


def cli_path(script):
    """The path of kestrane-cli, the script's one argument."""
    if len(sys.argv) != 2:
        sys.exit("usage: %s PATH-OF-KESTRANE-CLI" % script)
    return os.path.abspath(sys.argv[1])


def run(cli, folder, args, given=None):
    """Runs kestrane-cli in `folder` on 1 February 2010; a failure ends the script."""
    env = dict(os.environ, LC_ALL="C")
    result = subprocess.run([cli, "--today", "2010-02-01"] + args, cwd=folder, input=given, text=True,
                            capture_output=True, env=env)
    if result.returncode != 0:
        sys.exit("kestrane-cli %s failed (%d): %s" % (" ".join(args), result.returncode, result.stderr))


def load(cli, folder, name, lines):
    """Writes the record file MyBus/`name` from JSON lines."""
    run(cli, folder, ["records-load", "MyBus/" + name], "\n".join(lines) + "\n")
