// The check of a feature's input object (its profile, its centre curve) a command makes before it
// works with it again.
#pragma once

class QARBaseUnknown;

// Asks object whether each element it holds is still in the part; when not, lets object raise the
// error that says which one is gone (the caller's error block shows it). An object without the check
// passes.
void CheckInputObject(QARBaseUnknown* object);
