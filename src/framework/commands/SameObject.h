// Two handles on one model object: an object and its extensions share one implementation.
#pragma once

class QARBaseUnknown;

// Both are given and stand for the same implementation object.
bool IsSameObject(QARBaseUnknown* first, QARBaseUnknown* second);
