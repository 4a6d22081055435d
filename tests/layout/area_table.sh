# Reads the graph of areas from its table in docs/layout.md (sourced by the layout scripts).
# area_table FILE prints one line per area of the table: the area, then the areas it builds on,
# separated by spaces, in the table's order.
area_table() {
  awk '
    /<!-- the graph of areas -->/ { on = 1; next }
    /<!-- end of the graph of areas -->/ { on = 0 }
    on && /^\| `/ {
      split($0, column, "|")
      area = column[2]; bases = column[3]
      gsub(/[` ]/, "", area); gsub(/[` ]/, "", bases); gsub(/,/, " ", bases)
      print area (bases == "" ? "" : " " bases)
    }
  ' "$1"
}
