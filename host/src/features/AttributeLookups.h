// The spec objects remember the attributes found by name, their own or their families' defaults;
// whatever may change what a name finds forgets them all.
#pragma once

// An attribute added to or taken out of an object, an object destroyed or emptied, a family's
// defaults declared.
void QARForgetAttributeLookups();
