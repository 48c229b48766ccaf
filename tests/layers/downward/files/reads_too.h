// A header the file beside it includes by its name alone.
