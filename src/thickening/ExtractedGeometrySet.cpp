/*
 * Builds a geometrical set next to a feature and fills it with extracts, face surfaces, offsets or
 * error bodies. The constructor makes the set, and the append methods then find their factories
 * again through the part of the remembered feature. Each one creates its element, puts it in the
 * set, writes a journal entry and updates the element last. The journal entries repeat the values
 * given to the factories, so a change to a creation call needs the same change in its entry.
 * Featurizing and deactivating are static and need no set.
 */
#include "thickening/ExtractedGeometrySet.h"

#include <functional>
#include <string>

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/shapedesign.h"

namespace {

// The container of the feature: its part (the factories of sets, geometry and parameters) and its
// factory of bodies.
QARIPrtContainer_var ContainerOf(const QARISpecObject_var& feature) {
  // A null feature gives an empty container, which callers must test before use.
  return QARIPrtContainer_var(feature ? feature->GetFeatContainer().get() : nullptr);
}

QARBaseUnknown_var PartOf(const QARISpecObject_var& feature) {
  // An empty result passes on through the factory handles built from it, so callers test the
  // factory and not the part.
  const QARIPrtContainer_var container = ContainerOf(feature);
  return container ? QARBaseUnknown_var(container->GetPart().get()) : QARBaseUnknown_var();
}

// The journal entry of an element the set was given: method on the set, with the arguments fill
// writes, the element returned at position returned. Nothing without an active journal.
void JournalMadeInSet(const QARISpecObject_var& set, const char* method, int returned, const QARISpecObject_var& made,
                      const std::function<void(QARICallTrac2*)>& fill) {
  // Without a set or an element there is nothing to record, so the journal is not even asked for.
  QARICallTrac2_var item = set && made ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  OrvekBase_var receiver(set);
  // The receiver is the set itself. The returned position follows the last argument: 3 after two
  // arguments, 7 after the six of an offset.
  WriteFeatureEntry(item.get(), method, OrvekBase::ClassName(), receiver.get(), [&](QARICallTrac2* entry) {
    fill(entry);
    entry->SetReturnedObject(returned, OrvekBase_var(made).get(), 0);
  });
}

}  // namespace

ExtractedGeometrySet::ExtractedGeometrySet(const QARISpecObject_var& feature) : feature_(feature) {
  const QARBaseUnknown_var part = PartOf(feature);
  const QARIMechanicalRootFactory_var factory(part.get());
  // A null feature has no part and so no factory; this return therefore also protects the call to
  // GetFather below.
  if (!factory) return;
  const QARIAlias_var alias(feature.get());
  // A feature without an alias still gets a name: a catalog text of "Extracted" would give
  // "Extracted ()".
  const std::string name = QARMsgCatalog::BuildMessage("VelmorNLS", "ExtractGeometry").str() + " (" +
                           (alias ? alias->GetAlias().str() : std::string()) + ")";
  const QARISpecObject_var father = feature->GetFather();
  // This one flag picks both the factory call and the journaled method name, so that a replay
  // makes the same kind of set.
  const bool ordered = QARMecModServices::IsAnHybridTool(father.get()) || QARMecModServices::IsAnOGS(father.get());
  set_ = ordered ? factory->CreateOrderedGeometricalSetAfter(name.c_str(), feature, -1)
                 : factory->CreateGeometricalSetAfter(name.c_str(), feature, -1);
  QARICallTrac2_var item = set_ ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  OrvekShapeFactory_var receiver(part);
  WriteFeatureEntry(item.get(), ordered ? "AddNewOrderedGeometricalSetAfter" : "AddNewGeometricalSetAfter",
                    OrvekShapeFactory::ClassName(), receiver.get(), [&](QARICallTrac2* entry) {
                      entry->SetObjectArgument(1, GetReferenceFromSpec(feature.get()), 1, 1);
                      entry->SetTextArgument(2, QARUnicodeString(name.c_str()));
                      entry->SetReturnedObject(3, OrvekBase_var(set_).get(), 0);
                    });
}

QARISpecObject_var ExtractedGeometrySet::Featurized(const QARISpecObject_var& face, const QARISpecObject_var& context,
                                                    unsigned mode) {
  const QARIMfBRep_var brep(face.get());
  if (!brep) return nullptr;
  QARListValQARBaseUnknown_var cells;
  brep->GetBRepElements(cells);
  // The list counts from 1, so cells[1] is the first cell; further cells are ignored, and an empty
  // list ends in the null return below.
  const QARIFeaturize_var featurize(cells.Size() > 0 ? cells[1].get() : nullptr);
  if (!featurize) return nullptr;
  return context ? featurize->FeaturizeR(context, mode) : featurize->Featurize(mode);
}

void ExtractedGeometrySet::KeepDeactivated(const QARISpecObject_var& feature) {
  const QARIMechanicalProperties_var properties(feature.get());
  if (!properties) return;
  // Deactivation does not depend on the journal; the entry is added only when one is active, and
  // has no arguments, hence the null writer.
  properties->InActivate();
  QARICallTrac2_var item = ActiveJournalItem();
  if (item) WriteFeatureEntry(item.get(), "Deactivate", OrvekBase::ClassName(), OrvekBase_var(feature).get(), nullptr);
}

void ExtractedGeometrySet::Append(const QARISpecObject_var& element) {
  // An empty set has no descendants interface, so the element is then left outside any set without
  // an error.
  const QARIDescendants_var descendants(set_.get());
  if (!element || !descendants) return;
  descendants->AddChild(element.get());
}

QARISpecObject_var ExtractedGeometrySet::AppendSolidExtract(const QARISpecObject_var& element, int propagation) {
  // A missing set or element is turned into a null factory, so one test of the result covers these
  // cases and a failed creation.
  const QARIZVNFactory_var factory(set_ && element ? PartOf(feature_).get() : nullptr);
  QARISpecObject_var extract = factory ? factory->CreateSolidExtract(element.get(), propagation) : nullptr;
  if (!extract) return nullptr;
  Append(extract);
  // The option is set before the update at the end, so that the update computes the extract with
  // it.
  if (const QARIZVNExtractSolide_var solid{extract.get()}) solid->SetSolidOption(1);
  JournalMadeInSet(set_, "AddNewSolidExtract", 3, extract, [&](QARICallTrac2* entry) {
    entry->SetObjectArgument(1, GetReferenceFromSpec(element.get()), 1, 1);
    entry->SetIntegerArgument(2, propagation);
  });
  extract->Update();
  return extract;
}

QARISpecObject_var ExtractedGeometrySet::AppendSurfaceOfFace(const QARISpecObject_var& face, int mode) {
  const QARIZVNFactory_var factory(set_ && face ? PartOf(feature_).get() : nullptr);
  QARISpecObject_var surface = factory ? factory->CreateSurfaceOfFace(face.get(), mode) : nullptr;
  if (!surface) return nullptr;
  Append(surface);
  JournalMadeInSet(set_, "AddNewSurfaceOfFace", 3, surface, [&](QARICallTrac2* entry) {
    entry->SetObjectArgument(1, GetReferenceFromSpec(face.get()), 1, 1);
    entry->SetIntegerArgument(2, mode);
  });
  surface->Update();
  return surface;
}

void ExtractedGeometrySet::AppendOffset(const QARISpecObject_var& support, double value, int orientation,
                                        int smoothingMode, double deviation, int regularization) {
  const QARBaseUnknown_var part = PartOf(feature_);
  const QARIZVNFactory_var factory(part.get());
  const QARIQvoParmFactory_var parameters(part.get());
  if (!factory || !parameters || !support) return;
  // The offset value is held by a length parameter, while the journal entry takes the plain
  // number.
  const QARIQvoParm_var offset = parameters->CreateLength("Offset", value);
  const QARISpecObject_var made = factory->CreateOffset(support.get(), offset.get(), orientation, 1);
  if (!made) return;
  Append(made);
  // The journal gives the offset what it takes here: its smoothing type (0 for none), the
  // deviation of type 3 and the regularisation (-1 for none).
  int smoothingType = 0;
  // These two start at the values for "none" and change only together with the matching setter, so
  // the entry tells what was really set, even when the offset lacks the options interface.
  int regularizationGiven = -1;
  if (const QARIZVNOffset_var options{made.get()}) {
    if (smoothingMode == 1) {
      smoothingType = 3;
      options->SetSmoothingType(3);
      options->SetMaximumDeviation(parameters->CreateLength("MaxDeviation", deviation).get());
    } else if (smoothingMode == 2) {
      smoothingType = 2;
      options->SetSmoothingType(2);
    }
    // Any value outside 0 to 2 leaves the offset's own regularisation alone and is journaled as
    // -1.
    if (regularization >= 0 && regularization <= 2) {
      regularizationGiven = regularization;
      options->SetRegularization(regularization);
    }
  }
  // For example, mode 1 with deviation 0.05 and regularisation 1 writes 3, 0.05 and 1 as arguments
  // 4 to 6; mode 2 with regularisation 5 writes 2, 0.0 and -1.
  JournalMadeInSet(set_, "AddNewOffset", 7, made, [&](QARICallTrac2* entry) {
    entry->SetObjectArgument(1, GetReferenceFromSpec(support.get()), 1, 1);
    entry->SetRealArgument(2, value);
    entry->SetIntegerArgument(3, orientation);
    entry->SetIntegerArgument(4, smoothingType);
    entry->SetRealArgument(5, smoothingType == 3 ? deviation : 0.0);
    entry->SetIntegerArgument(6, regularizationGiven);
  });
  made->Update();
}

void ExtractedGeometrySet::AppendErrorBodyDatum(const QARBody& body, int rank) {
  const QARIPrtContainer_var container = ContainerOf(feature_);
  const QARGeoFactory_var geometry = container ? container->GetGeoFactory() : QARGeoFactory_var();
  const QARIZVNFactory_var datums(container ? container->GetPart().get() : nullptr);
  if (!geometry || !datums) return;
  auto made = QARBody_var::Adopt(geometry->CreateBody(1, "Unknown", 0, 0));
  // The error body's domains are gathered in a new body, which becomes the datum's result in place
  // of the error body itself.
  for (const QARHandle<QARDomain>& domain : body.GetDomains()) geometry->AddDomain(made.get(), body, *domain, 3);
  const QARISpecObject_var datum = datums->CreateSurfaceDatum();
  const QARIGeometricalElement_var element(datum.get());
  // A datum that could not be created also ends here, since a null datum gives no element
  // interface.
  if (!element) return;
  QARListValQARBaseUnknown_var result;
  result.Append(QARBaseUnknown_var(made.get()));
  element->SetResult(result);
  if (const QARIGraphicProperties_var colour{datum.get()}) colour->SetColor(128, 0, 128);
  Append(datum);
  // The entry names the feature and the rank rather than the body, which identifies the error body
  // by its place in the feature.
  JournalMadeInSet(set_, "AddNewErrorGeometryDatum", 3, datum, [&](QARICallTrac2* entry) {
    entry->SetObjectArgument(1, GetReferenceFromSpec(feature_.get()), 1, 1);
    entry->SetIntegerArgument(2, rank);
  });
  datum->Update();
}
