// What a new user pattern holds beyond its item: its instance count (1: the item alone) and its
// site of instance states.
#pragma once

class QARSpecObject;

void QARAddUserPatternDefinition(QARSpecObject& pattern);
