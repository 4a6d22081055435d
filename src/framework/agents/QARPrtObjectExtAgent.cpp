// The visualisation of a 3D object agent: the bag that the agent builds of what it draws.
#include "framework/agents/QARPrtObjectExtAgent.h"

#include "framework/agents/QARPrtObjectAgent.h"
#include "framework/registration/QARPrtMetaClasses.h"

// Written out rather than through QAR_PRT_IMPLEMENT_CLASS: the host makes this extension itself
// with CreateItself.
QARMetaClass* QARPrtObjectExtAgent::meta_object = nullptr;
QARMetaClass* QARPrtObjectExtAgent::MetaObject() {
  if (!meta_object)
    meta_object =
        QARPrtRetrieveClassMetaObject("QARPrtObjectExtAgent", TypeOfClass_DataExtension, QARExtIVisu::MetaObject(),
                                      sizeof(QARPrtObjectExtAgent), {"QARPrtObjectAgent"});
  return meta_object;
}
const char* QARPrtObjectExtAgent::ClassName() { return MetaObject()->GetName(); }
const IID& QARPrtObjectExtAgent::ClassId() { return MetaObject()->ClassId(); }
QARBaseUnknown* QARPrtObjectExtAgent::CreateItself() { return new QARPrtObjectExtAgent; }
QARMetaClass* QARPrtObjectExtAgent::GetMetaObject() const { return MetaObject(); }
const char* QARPrtObjectExtAgent::IsA() const { return MetaObject()->GetName(); }
int QARPrtObjectExtAgent::IsAKindOf(const char* name) const { return MetaObject()->IsAKindOf(name); }

QAR_PRT_IMPLEMENT_CLASS(TIEQARI3DGeoVisuQARPrtObjectExtAgent, QARI3DGeoVisu, TypeOfClass_Tie, "QARNull")

QARRep* QARPrtObjectExtAgent::BuildRep() {
  auto* agent = dynamic_cast<QARPrtObjectAgent*>(GetExtendedObject());
  return agent ? agent->BuildSpec3DBagRep() : nullptr;
}
