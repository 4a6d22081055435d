/*
 * Climbs from an element through its chain of public tool fathers and keeps the last one reached.
 */
#include "trim/HighestPublicTool.h"

#include "qar/features/part.h"

QARISpecObject_var HighestPublicTool(QARBaseUnknown* object) {
  QARISpecObject_var highest;
  // The object itself is only the starting answer; a public father found below replaces it.
  if (QARIBasicTool_var(object) && !QARMecModServices::IsPrivateZVNTool(object)) highest = QARISpecObject_var(object);
  for (QARISpecObject_var tool = QARMfGraphServices::GetFirstPublicToolFather(object); tool;
       tool = QARMfGraphServices::GetFirstPublicToolFather(tool.get()))
    highest = tool;
  return highest;
}
