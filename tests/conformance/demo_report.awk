# Puts a demo report (--print-tree lines, then --print-log lines) in a form
# that two Win32 implementations can share:
# - each window handle becomes the window it names: the path of class and
#   text from its form down, "#n" telling apart siblings alike;
# - only the program's own forms are kept (a Win32 has windows of its own),
#   listed by name: under Wine without a window manager a click activates a
#   form without raising it, so the z-order of the forms is not compared;
# - a form's window rectangle gives way to its client rectangle, as caption
#   heights differ by a pixel between the two; a control keeps its window
#   rectangle alone, as its client area depends on the scroll bar width;
# - a list box's bottom is left out: its integral height follows the item
#   height of the system font, which is not the same font;
# - log lines lose their time of day.
function attr(line, key,    start, rest) {
  start = index(line, " " key "=")
  if (!start) return ""
  rest = substr(line, start + length(key) + 2)
  if (substr(rest, 1, 1) == "\"") {
    match(rest, /^"([^"\\]|\\.)*"/)
    return substr(rest, 1, RLENGTH)
  }
  match(rest, /^[^ ]*/)
  return substr(rest, 1, RLENGTH)
}
/^ *hwnd=/ {
  depth = match($0, /[^ ]/) - 1
  line = " " substr($0, depth + 1)
  handle = attr(line, "hwnd"); parent = attr(line, "parent")
  cls = attr(line, "class"); text = attr(line, "text")
  base = (depth ? name[parent] "/" : "") cls ":" text
  seen[base]++
  name[handle] = base (seen[base] > 1 ? "#" seen[base] : "")
  top[handle] = depth ? top[parent] : handle
  rect = attr(line, "rect"); client = attr(line, "client")
  if (cls == "\"ListBox\"") sub(/,[-0-9]+\)$/, ",?)", rect)
  shown[handle] = depth ? "rect=" rect : "client=" client
  row[++rows] = handle
  next
}
{ sub(/^[^ ]+( [AP]M)? : /, ""); entries[++logs] = $0 }
END {
  for (i = 1; i <= rows; ++i) {
    h = row[i]
    if (name[top[h]] !~ /^"BrisquelForm":/) continue
    printf "%s %s\n", name[h], shown[h] | "sort"
  }
  close("sort")
  for (i = 1; i <= logs; ++i) {
    out = ""; rest = entries[i]
    while (match(rest, /=[0-9]+/)) {
      value = substr(rest, RSTART + 1, RLENGTH - 1)
      out = out substr(rest, 1, RSTART) (value in name ? name[value] : value)
      rest = substr(rest, RSTART + RLENGTH)
    }
    print out rest
  }
}
