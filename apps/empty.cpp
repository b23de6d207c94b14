// Keeps the subsystem library non-empty while its folders fill up.
