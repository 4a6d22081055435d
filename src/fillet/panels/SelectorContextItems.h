// Items a selector field of a classic panel offers in its contextual menu to create the element to
// select without leaving the panel: the plane and the reference planes, the reference axes and
// the compass direction, and the surface operations (assemble, extrapolate).
#pragma once

class QARZVNUISelector;

void AddReferencePlaneItems(QARZVNUISelector* selector);
void AddReferenceAxisItems(QARZVNUISelector* selector);
void AddSurfaceOperationItems(QARZVNUISelector* selector);
