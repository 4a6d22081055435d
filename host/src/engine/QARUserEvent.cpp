// User events: a scope joined by nested ones; the outermost one's end runs the transaction end.
#include "EngineCore.h"

QARUserEvent::QARUserEvent() { qarengine::EngineCore::Get().BeginUserEvent(); }
QARUserEvent::~QARUserEvent() { qarengine::EngineCore::Get().EndUserEvent(); }
