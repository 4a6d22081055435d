// Resources of the solid combine classic panel.
SolidCombineTitle = "Solid Combine Definition";
