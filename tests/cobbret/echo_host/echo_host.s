# A standalone S/370 program for Hercules: a test host on a local 3270 at
# device 010. It writes a screen with protected and unprotected fields,
# waits for an attention, reads the modified fields and answers every AID
# with a new screen that shows the AID, a screen count and what was typed
# (the data of every modified field, each after a "|"). PA1 it answers
# only after a second, as a busy host would.
# Assembled for absolute address 0 and IPL'd from an .ins file; everything
# lies in the first 4 KB, so base register 0 addresses it.

        .set    DEVICE, 0x010
        .set    CSW_STATUS, 0x44        # unit status byte of the CSW
        .set    CSW_COUNT, 0x46         # residual count
        .set    CAW, 0x48
        .set    ATTENTION, 0x80
        .set    DEVICE_END, 0x04
        .set    UNIT_CHECK, 0x02
        .set    INSIZE, 512
        .set    ECHOMAX, 150

        # S/370 instructions binutils no longer knows.
        .macro  sio
        .short  0x9c00, DEVICE
        .endm

        .text
        .org    0
        .long   0x00000000, start       # IPL PSW: BC mode, disabled
        .org    0x58
        .long   0x00000000, extreturn   # external new PSW: back from the pause
        .org    0x68
        .long   0x00020000, 0x00000bad  # program new PSW: stop in a wait state
        .org    0x78
        .long   0x00000000, ioreturn    # I/O new PSW: back to the waiter, disabled

        .org    0x200
start:  la      %r9,1                   # screens answered so far, and this one
        mvi     aid,0x00
        mvi     echolen+1,0
        mvi     echolen,0
        # Show a screen; when no terminal is there, wait until one comes.
show:   bal     %r14,build
        la      %r1,writeccw
        st      %r1,CAW
        sio
        bc      8,written               # cc 0: started
        bc      2,busy                  # cc 2: busy, an interrupt is pending
        bc      1,idle                  # cc 3: no device
        # cc 1, status stored: a terminal that came before the program ran
        # leaves its device end here; without a terminal, a unit check.
        tm      CSW_STATUS,UNIT_CHECK
        bo      idle
        b       show
busy:   bal     %r14,waitio
        b       show
written: bal    %r14,waitio             # channel end and device end
        tm      CSW_STATUS,ATTENTION
        bo      read
        tm      CSW_STATUS,UNIT_CHECK
        bo      idle
        # The screen is up: wait for an attention.
idle:   bal     %r14,waitio
        tm      CSW_STATUS,ATTENTION
        bo      read
        tm      CSW_STATUS,DEVICE_END   # a terminal came: show the screen
        bo      show
        b       idle

        # Read modified: AID, cursor address, then SBA + address + data
        # for each modified field.
read:   la      %r1,readccw
        st      %r1,CAW
        sio
        bc      7,idle
        bal     %r14,waitio
        lh      %r2,CSW_COUNT
        la      %r3,INSIZE
        sr      %r3,%r2                 # bytes read
        mvc     aid(1),inbuf
        la      %r9,1(%r9)
        # Copy the fields' data, a "|" before each field.
        la      %r4,inbuf+3
        la      %r5,echo
        sr      %r6,%r6                 # echo length
        la      %r3,inbuf(%r3)          # end of the data
        la      %r7,ECHOMAX
copy:   cr      %r4,%r3
        bnl     copied
        cr      %r6,%r7
        bnl     copied
        cli     0(%r4),0x11             # SBA: a field starts
        bne     plain
        mvi     0(%r5),0x4f             # "|"
        la      %r4,3(%r4)
        b       next
plain:  mvc     0(1,%r5),0(%r4)
        la      %r4,1(%r4)
next:   la      %r5,1(%r5)
        la      %r6,1(%r6)
        b       copy
copied: sth     %r6,echolen
        cli     aid,0x6c                # PA1: answered late
        bne     show
        bal     %r14,pause
        b       show

        # Waits a second: the clock comparator set a second ahead of the
        # TOD clock (bit 51 is a microsecond), and a wait for its interrupt.
pause:  stck    tod
        lm      %r2,%r3,tod
        al      %r3,second
        bc      12,1f                   # no carry
        al      %r2,one
1:      stm     %r2,%r3,tod
        sckc    tod
        stctl   %c0,%c0,cr0
        oi      cr0+2,0x08              # clock comparator interrupts
        ni      cr0+3,0x7f              # none from the interval timer
        lctl    %c0,%c0,cr0
        lpsw    extwait
extreturn: br   %r14

        # Waits for an I/O interrupt with the channels enabled.
waitio: lpsw    waitpsw
ioreturn: br    %r14

        # Builds the screen in outbuf and sets the write CCW's count.
build:  la      %r5,outbuf
        mvi     0(%r5),0xc3             # WCC: reset, restore keyboard, reset MDTs
        la      %r5,1(%r5)
        la      %r4,items
item:   lh      %r1,0(%r4)              # address, or -1 at the end
        ltr     %r1,%r1
        bm      items_done
        bal     %r13,sba
        mvi     0(%r5),0x1d             # SF
        mvc     1(1,%r5),2(%r4)         # attribute
        la      %r5,2(%r5)
        sr      %r2,%r2
        ic      %r2,3(%r4)              # text length
        ltr     %r2,%r2
        bz      item_next
        bctr    %r2,0
        ex      %r2,movetext
        ex      %r2,translate
        la      %r5,1(%r2,%r5)
item_next:
        sr      %r2,%r2
        ic      %r2,3(%r4)
        la      %r4,4(%r2,%r4)
        b       item
items_done:
        # The AID in hexadecimal at row 7, column 12.
        la      %r1,6*80+11
        bal     %r13,sba
        sr      %r1,%r1
        ic      %r1,aid
        srl     %r1,4
        ic      %r1,hexdigits(%r1)
        stc     %r1,0(%r5)
        sr      %r1,%r1
        ic      %r1,aid
        n       %r1,fifteen
        ic      %r1,hexdigits(%r1)
        stc     %r1,1(%r5)
        la      %r5,2(%r5)
        # The screen count at row 7, column 24.
        la      %r1,6*80+23
        bal     %r13,sba
        cvd     %r9,decimal
        unpk    zoned(5),decimal+5(3)
        oi      zoned+4,0xf0
        mvc     0(4,%r5),zoned+1
        la      %r5,4(%r5)
        # What was typed at row 8, column 8.
        la      %r1,7*80+7
        bal     %r13,sba
        lh      %r2,echolen
        ltr     %r2,%r2
        bz      echo_done
        bctr    %r2,0
        ex      %r2,moveecho
        la      %r5,1(%r2,%r5)
echo_done:
        # The cursor into the name field.
        la      %r1,2*80+14
        bal     %r13,sba
        mvi     0(%r5),0x13             # IC
        la      %r5,1(%r5)
        la      %r1,outbuf
        sr      %r5,%r1
        sth     %r5,writeccw+6
        br      %r14

        # SBA with a 14-bit binary address from r1, at r5.
sba:    mvi     0(%r5),0x11
        stc     %r1,2(%r5)
        srl     %r1,8
        stc     %r1,1(%r5)
        la      %r5,3(%r5)
        br      %r13

movetext:  mvc  0(1,%r5),4(%r4)
translate: tr   0(1,%r5),ebcdic
moveecho:  mvc  0(1,%r5),echo

        .align  8
waitpsw: .long  0xfe020000, 0           # enabled for I/O, wait state
extwait: .long  0x01020000, 0           # enabled for external interrupts, wait state
decimal: .quad  0
tod:    .quad   0
writeccw: .long 0x05000000+outbuf, 0x20000000   # erase/write, SLI
readccw: .long  0x06000000+inbuf, 0x20000000+INSIZE   # read modified, SLI
fifteen: .long  15
second: .long   1000000<<12
one:    .long   1
cr0:    .long   0
zoned:  .space  5
aid:    .byte   0
hexdigits: .byte 0xf0,0xf1,0xf2,0xf3,0xf4,0xf5,0xf6,0xf7,0xf8,0xf9,0xc1,0xc2,0xc3,0xc4,0xc5,0xc6
        .align  2
echolen: .short 0

        # The screen: address, attribute, text (ASCII, translated as it is
        # written). Attributes: 0x60 protected, 0xe8 protected bright,
        # 0x40 input, 0x4c input non-display, 0x50 input numeric.
        .macro  field row, col, attr, text
        .short  (\row-1)*80+(\col-1)
        .byte   \attr
        .byte   2f-1f
1:      .ascii  "\text"
2:
        .endm
items:  field   1, 1, 0x60, ""
        field   1, 2, 0xe8, "COBBRET ECHO HOST"
        field   1, 69, 0x60, "SCREEN ECHO"
        field   3, 2, 0x60, "NAME   ===>"
        field   3, 14, 0x40, ""
        field   3, 45, 0x60, ""
        field   4, 2, 0x60, "SECRET ===>"
        field   4, 14, 0x4c, ""
        field   4, 23, 0x60, ""
        field   5, 2, 0x60, "NUMBER ===>"
        field   5, 14, 0x50, ""
        field   5, 21, 0x60, ""
        field   7, 2, 0x60, "LAST AID      SCREEN"
        field   8, 2, 0x60, "ECHO"
        field   24, 2, 0x60, "EVERY KEY IS ECHOED"
        .short  -1

        # ASCII to EBCDIC (code page 037) for the printable characters.
ebcdic: .fill   32,1,0x40
        .byte   0x40,0x5a,0x7f,0x7b,0x5b,0x6c,0x50,0x7d,0x4d,0x5d,0x5c,0x4e,0x6b,0x60,0x4b,0x61
        .byte   0xf0,0xf1,0xf2,0xf3,0xf4,0xf5,0xf6,0xf7,0xf8,0xf9,0x7a,0x5e,0x4c,0x7e,0x6e,0x6f
        .byte   0x7c,0xc1,0xc2,0xc3,0xc4,0xc5,0xc6,0xc7,0xc8,0xc9,0xd1,0xd2,0xd3,0xd4,0xd5,0xd6
        .byte   0xd7,0xd8,0xd9,0xe2,0xe3,0xe4,0xe5,0xe6,0xe7,0xe8,0xe9,0xba,0xe0,0xbb,0xb0,0x6d
        .byte   0x79,0x81,0x82,0x83,0x84,0x85,0x86,0x87,0x88,0x89,0x91,0x92,0x93,0x94,0x95,0x96
        .byte   0x97,0x98,0x99,0xa2,0xa3,0xa4,0xa5,0xa6,0xa7,0xa8,0xa9,0xc0,0x4f,0xd0,0xa1,0x40
        .fill   128,1,0x40

echo:   .space  ECHOMAX
        .align  8
outbuf: .space  1024
inbuf:  .space  INSIZE
        .org    0x1000
