// What the pad and pocket edit extensions share: the surfacic user-experience services take the
// edition over when the base library asks them to and they take the path; else the extension's
// own edit command edits the prism.
#pragma once

#include <functional>

class QARCommand;
class QARPathElement;

QARCommand* ActivatePrismEdition(QARPathElement* path, const std::function<QARCommand*()>& ownEdition);
