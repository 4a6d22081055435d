// What the update keeps from one update to the next: the objects it found up to date together
// with all they contain and build on, so that a later update does not walk them again. What it
// keeps holds until anything may need a build again: an object made out of date by a change (what
// reaches it is then no longer found), and for everything, an object made out of date by an undo,
// a child attached or detached, or a test's update control set; each of those tells it here.
#pragma once

#include "qar/features/spec.h"

// Calls visit with each object the object's build reads (its input shape, then its inputs), in
// that order, reading them where the object holds them.
template <class Visit>
void QARForEachBuildInput(const QARSpecObject& object, Visit&& visit) {
  if (QARSpecObject* shape = QARSpecObject::From(object.GetObject("ResultIN"))) visit(shape);
  for (const auto& input : object.ViewObjectList("Inputs"))
    if (QARSpecObject* spec = QARSpecObject::From(input.get())) visit(spec);
}

// Something in the model may need a build again: nothing found up to date before still counts.
void QARMfUpdateStateMayBeLost();
// The object was made out of date: neither it nor what was found up to date through it still counts.
void QARMfObjectMayNeedABuild(const QARSpecObject* object);
// The object is destroyed: its place is forgotten.
void QARMfForgetUpdateState(const QARSpecObject* object);
