// The text a field of a fillet widget shows while it is empty: the fillet widgets' own, plain.
#pragma once

class QARKstVidSelectorBase;

void ShowFilletNoSelectionText(QARKstVidSelectorBase* field);
