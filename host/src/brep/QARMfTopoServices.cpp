// The modeler's topological services.
#include "qar/brep.h"

QARBody_var QARMfTopoServices::CopyBody(QARBody* body) {
  return body ? QARBody_var::Adopt(body->Copy()) : QARBody_var();
}
