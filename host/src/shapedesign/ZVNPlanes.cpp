// Shape-design planes: the geometric plane features answer as such.
#include "qar/features/facades.h"
#include "qar/features/geometricelements.h"
#include "qar/shapedesign.h"

QAR_IMPLEMENT_FACADE(QARIZVNPlane, QARIZVNPlane_MEMBERS, QARGeometricPlaneType)
