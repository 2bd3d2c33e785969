# Stand-ins for the OpenSees commands a standalone section script uses. Each
# checks its arguments as OpenSees' manual gives them and records what it
# was given; the script's summary is printed at the end:
#   tclsh opensees_standalone_stubs.tcl SCRIPT.tcl
set ndm 0
set fibres 0
array set material {}
array set area_of {}
set sy 0.0
set sz 0.0
set section_options {}

proc number {v what} {
    if {![string is double -strict $v]} { error "$what '$v' is not a number" }
}
proc tag {v what} {
    if {![string is integer -strict $v] || $v < 1} { error "$what '$v' is not a tag" }
}

# model BasicBuilder -ndm $ndm <-ndf $ndf>
proc model {args} {
    global ndm
    if {[llength $args] != 5 || [lindex $args 0] ne "BasicBuilder" || [lindex $args 1] ne "-ndm" ||
        [lindex $args 3] ne "-ndf"} { error "model: unexpected arguments $args" }
    set ndm [lindex $args 2]
    set ndf [lindex $args 4]
    if {!(($ndm == 2 && $ndf == 3) || ($ndm == 3 && $ndf == 6))} { error "model: -ndm $ndm -ndf $ndf" }
    puts "model $ndm $ndf"
}

proc uniaxialMaterial {type mat args} {
    global ndm material
    if {$ndm == 0} { error "uniaxialMaterial before model" }
    tag $mat "material tag"
    if {[info exists material($mat)]} { error "material $mat defined twice" }
    foreach v $args { number $v "$type argument" }
    switch -- $type {
        Concrete01 {
            # $fpc $epsc0 $fpcu $epsU, compression negative
            if {[llength $args] != 4} { error "Concrete01 takes 4 values, not [llength $args]" }
            foreach v $args { if {$v >= 0} { error "Concrete01 value $v is not negative" } }
        }
        Steel01 {
            # $Fy $E0 $b <$a1 $a2 $a3 $a4>
            if {[llength $args] != 3 && [llength $args] != 7} { error "Steel01 takes 3 or 7 values" }
            if {[lindex $args 0] <= 0 || [lindex $args 1] <= 0} { error "Steel01 Fy, E0 must be positive" }
        }
        default { error "material type $type is not expected" }
    }
    set material($mat) $type
    puts "material $mat $type $args"
}

# section Fiber $secTag <-GJ $GJ> <-noCentroid> { body }
proc section {kind sec args} {
    global ndm section_options
    if {$kind ne "Fiber"} { error "section kind $kind is not Fiber" }
    tag $sec "section tag"
    set body [lindex $args end]
    set options [lrange $args 0 end-1]
    set has_gj 0
    for {set i 0} {$i < [llength $options]} {incr i} {
        set o [lindex $options $i]
        if {$o eq "-GJ"} {
            incr i
            number [lindex $options $i] "-GJ"
            if {[lindex $options $i] <= 0} { error "-GJ must be positive" }
            set has_gj 1
        } elseif {$o ne "-noCentroid"} { error "section option $o is not expected" }
        lappend section_options $o
    }
    if {$ndm == 3 && !$has_gj} { error "a 3-D fibre section needs -GJ" }
    uplevel #0 $body
}

# fiber $yLoc $zLoc $A $matTag
proc fiber {args} {
    global material fibres area_of sy sz
    if {[llength $args] != 4} { error "fiber takes 4 arguments, not [llength $args]" }
    lassign $args y z a mat
    foreach v [list $y $z $a] { number $v "fiber value" }
    tag $mat "fiber material"
    if {![info exists material($mat)]} { error "fiber material $mat is not defined" }
    incr fibres
    if {![info exists area_of($mat)]} { set area_of($mat) 0.0 }
    set area_of($mat) [expr {$area_of($mat) + $a}]
    set sy [expr {$sy + $a * $y * $y}]
    set sz [expr {$sz + $a * $z * $z}]
}

foreach unexpected {patch layer nDMaterial node element} {
    proc $unexpected args "error {$unexpected is not expected in the script}"
}

source [lindex $argv 0]

puts "options [join $section_options ,]"
puts "fibres $fibres"
puts "iyy [format %.17g $sy]"
puts "izz [format %.17g $sz]"
foreach mat [lsort -integer [array names area_of]] { puts "area $mat [format %.17g $area_of($mat)]" }
