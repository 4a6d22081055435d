// Resources of the classic rectangular pattern panel.
RectangularPatternPanelTitle = "Rectangular Pattern Definition";
InstanceAndLength         = "Instance(s) & Length";
InstanceAndSpacing        = "Instance(s) & Spacing";
SpacingAndLength          = "Spacing & Length";
InstanceAndUnequalSpacing = "Instance(s) & Unequal Spacing";
SymmetricalDistribution   = "Symmetrical Distribution";
