// Resources of the classic thickness panel (its message of the same key titles the faces' frame).
ThicknessTitle = "Thickness Definition";
