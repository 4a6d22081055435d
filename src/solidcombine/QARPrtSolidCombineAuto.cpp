// The solid combine's journal extension: the creation on the part, every other entry on the feature.
#include "solidcombine/QARPrtSolidCombineAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/part.h"
#include "qar/features/solidcombine.h"
#include "qar/sketch.h"

// Registers the class as the data extension through which a feature of this late type answers
// QARIPrtSolidCombineAuto. In the methods below GetImpl() gives the feature being extended.
QAR_PRT_IMPLEMENT_CLASS(QARPrtSolidCombineAuto, QARIPrtSolidCombineAuto, TypeOfClass_DataExtension, "SolidCombine")

namespace {

// A component other than 1 is taken as the second. The header passes the same two names to
// LogProfile, so a change here must be made there too.
const char* profileMethod(int component) {
  return component == 1 ? "put_FirstComponentProfile" : "put_SecondComponentProfile";
}
const char* directionMethod(int component) {
  return component == 1 ? "put_FirstComponentDirection" : "put_SecondComponentDirection";
}

}  // namespace

// The element is tested before a journal item is taken, so a null element leaves the journal
// alone.
HRESULT QARPrtSolidCombineAuto::LogProfile(const char* method, const QARISpecObject_var& element) {
  if (!element) return E_FAIL;
  QARICallTrac2_var item = ActiveJournalItem();
  return item ? WriteElementEntry(item, method, element) : E_FAIL;
}

// Reads the profile back from the feature instead of trusting a caller's element. A profile object
// that can be read but is empty writes nothing and still returns the success of that reading;
// without an active item the answer is E_FAIL.
HRESULT QARPrtSolidCombineAuto::LogProfileFromFeature(int component) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  HRESULT read = E_FAIL;
  QARISpecObject_var element = ProfileElement(component, &read);
  // An item taken and left unfilled goes back unfilled: the journal then writes nothing, and the
  // answer is that of reading the profile.
  if (!element) {
    QARIExecLogEnv::InsertLogItem(item);
    return read;
  }
  return WriteElementEntry(item, profileMethod(component), element);
}

// Unlike a profile, a direction without an element does not stop the entry: the null element is
// handed on to WriteElementEntry.
HRESULT QARPrtSolidCombineAuto::LogDirection(int component) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  QARISpecObject_var element;
  if (QARIPrtSolidCombine_var computed{GetImpl()}) computed->GetDirectionElement(component, element);
  return WriteElementEntry(item, directionMethod(component), element);
}

// Shared by the profile and direction entries: one call on the feature with the element's
// reference as argument 1. The result tells whether the feature has its automation interface to
// receive the call.
HRESULT QARPrtSolidCombineAuto::WriteElementEntry(QARICallTrac2* item, const char* method,
                                                  const QARISpecObject_var& element) {
  OrvekSolidCombine_var receiver(GetImpl());
  WriteFeatureEntry(item, method, OrvekSolidCombine::ClassName(), receiver, [&](QARICallTrac2* filled) {
    filled->SetObjectArgument(1, GetReferenceFromSpec(element.get()), 1, 1);
  });
  return receiver ? S_OK : E_FAIL;
}

// The status tells just how reading the profile object went. An empty profile gives null with a
// success status, which lets LogProfileFromFeature tell it apart from a failed reading.
QARISpecObject_var QARPrtSolidCombineAuto::ProfileElement(int component, HRESULT* read) {
  QARISolidCombine_var combine(GetImpl());
  QARISpecObject_var profileObject;
  const HRESULT status = combine ? combine->GetProfile(component, profileObject) : E_FAIL;
  if (read) *read = status;
  QARIPrtProfile_var profile(profileObject);
  return profile && profile->GetElementCount() > 0 ? profile->GetElement(1) : QARISpecObject_var();
}

// Writes the call on the part that creates the feature. The part is reached through the feature's
// container; without one the item is inserted unfilled.
HRESULT QARPrtSolidCombineAuto::LogCreation() {
  QARICallTrac2_var item = ActiveJournalItem();
  QARISpecObject_var feature(GetImpl());
  QARIPrtContainer_var container(feature ? feature->GetFeatContainer().get() : nullptr);
  QARISpecObject_var part = container ? container->GetPart() : QARISpecObject_var();
  if (item && part) {
    OrvekPart_var nulls(part);
    item->SetMethod("AddNewSolidCombine", 3);
    item->SetReceiver(OrvekShapeFactory::ClassName(), OrvekShapeFactory_var(part));
    // Arguments 1 and 2 are the two profiles and 3 is the new feature. A missing profile still
    // needs its place: with a first profile alone, argument 1 is its reference and argument 2 a
    // null reference.
    for (int component : {1, 2}) {
      QARISpecObject_var element = ProfileElement(component);
      item->SetObjectArgument(component, element ? GetReferenceFromSpec(element.get()) : nulls->GetNullReference(), 1);
    }
    item->SetReturnedObject(3, OrvekSolidCombine_var(GetImpl()), 0);
  }
  if (item) QARIExecLogEnv::InsertLogItem(item);
  // The creation call has no argument for directions, so those that are not normal follow as
  // entries of their own. They must come after the creation item is inserted, since they are
  // called on the object it returns. With both directions normal nothing is added.
  if (QARIPrtSolidCombine_var computed{GetImpl()}) {
    if (!computed->IsDirectionNormal(1)) LogFirstComponentDirection();
    if (!computed->IsDirectionNormal(2)) LogSecondComponentDirection();
  }
  return item ? S_OK : E_FAIL;
}
