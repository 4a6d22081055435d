// Resources of the classic circular pattern panel.
CircularPatternPanelTitle      = "Circular Pattern Definition";
CircleAndCrownThickness        = "Circle(s) & Crown Thickness";
CircleAndCircleSpacing         = "Circle(s) & Circle Spacing";
CircleSpacingAndCrownThickness = "Circle Spacing & Crown Thickness";
InstanceAndTotalAngle          = "Instance(s) & Total Angle";
InstanceAndAngularSpacing      = "Instance(s) & Angular Spacing";
AngularSpacingAndTotalAngle    = "Angular Spacing & Total Angle";
CompleteCrown                  = "Complete Crown";
UnequalAngularSpacing          = "Instance(s) & unequal angular spacing";
FrmRoot.FrmMain.EulerianPattern.AxialReference.SecondFrame.FraRefDir.Help     = "Axis of the pattern";
FrmRoot.FrmMain.EulerianPattern.AxialReference.SecondFrame.FraRefDir.LongHelp = "Select a line, an edge or a planar face: the instances turn about it.";
