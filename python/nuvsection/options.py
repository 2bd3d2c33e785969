"""Keyword arguments as nuvsec's options."""

import numbers


def option_text(value):
    """A value as typed on the command line; reals keep every bit."""
    if isinstance(value, numbers.Real) and not isinstance(value, numbers.Integral):
        return repr(float(value))
    return str(value)


def option_args(options):
    """The options for keyword arguments: mesh_size=50 is "--mesh-size 50",
    a True flag the bare option; False and None leave an option out."""
    args = []
    for key, value in options.items():
        if value is None or value is False:
            continue
        name = "--" + key.replace("_", "-")
        args += [name] if value is True else [name, option_text(value)]
    return args
