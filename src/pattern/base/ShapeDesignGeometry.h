// Whether an object is a geometry of the shape design (a point, a line, a surface, a volume and
// the other features of its family), as the pattern family's item rules ask.
#pragma once

class QARBaseUnknown;

bool IsShapeDesignGeometry(QARBaseUnknown* object);
