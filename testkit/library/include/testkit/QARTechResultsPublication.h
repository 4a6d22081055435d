// Bodies that publish technological results, as a technological-result framework would make them:
// the body answers QARITerTechResOutput, whose results and output object are both the host's
// output of the body (QARTechResOutputOf).
#pragma once

class QARSpecObject;

// From now on body publishes technological results (its integer attribute "PublishesResults").
void QARPublishTechnologicalResults(QARSpecObject* body);
