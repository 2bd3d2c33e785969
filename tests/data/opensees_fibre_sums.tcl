# Stubs of the OpenSees commands a fibre-section file may use. Instead of
# building a model they sum what the fibres describe, then print the sums:
#   tclsh opensees_fibre_sums.tcl SECTION.tcl
set count 0
set area 0.0
set sx 0.0
set sy 0.0
set ixx 0.0
set iyy 0.0
array set area_of {}

proc section {kind tag body} {
    if {$kind ne "Fiber"} { error "section kind $kind is not Fiber" }
    if {![string is integer -strict $tag]} { error "section tag $tag is not an integer" }
    uplevel #0 $body
}

proc fiber {x y a mat} {
    global count area sx sy ixx iyy area_of
    foreach v [list $x $y $a] {
        if {![string is double -strict $v]} { error "fiber value $v is not a number" }
    }
    if {![string is integer -strict $mat]} { error "fiber material $mat is not a tag" }
    incr count
    set area [expr {$area + $a}]
    set sx [expr {$sx + $a * $y}]
    set sy [expr {$sy + $a * $x}]
    set ixx [expr {$ixx + $a * $y * $y}]
    set iyy [expr {$iyy + $a * $x * $x}]
    if {![info exists area_of($mat)]} { set area_of($mat) 0.0 }
    set area_of($mat) [expr {$area_of($mat) + $a}]
}

foreach unexpected {patch layer uniaxialMaterial nDMaterial} {
    proc $unexpected args "error {$unexpected is not expected in the file}"
}

source [lindex $argv 0]

puts "count $count"
foreach name {area sx sy ixx iyy} { puts "$name [format %.17g [set $name]]" }
foreach tag [lsort -integer [array names area_of]] { puts "material$tag [format %.17g $area_of($tag)]" }
