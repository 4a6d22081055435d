// Resources of the classic hole panel.
HoleTitle = "Hole Definition";
