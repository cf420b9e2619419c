<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="lab" tilewidth="64" tileheight="64" tilecount="283" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="64" height="64" source="../art/themes/lab/wall_n_e_s_w.svg"/>
 </tile>
 <tile id="1">
  <image width="64" height="64" source="../art/themes/lab/wall_n_e_s.svg"/>
 </tile>
 <tile id="2">
  <image width="64" height="64" source="../art/themes/lab/wall_n_e_w.svg"/>
 </tile>
 <tile id="3">
  <image width="64" height="64" source="../art/themes/lab/wall_n_e_sw.svg"/>
 </tile>
 <tile id="4">
  <image width="64" height="64" source="../art/themes/lab/wall_n_e.svg"/>
 </tile>
 <tile id="5">
  <image width="64" height="64" source="../art/themes/lab/wall_n_s_w.svg"/>
 </tile>
 <tile id="6">
  <image width="64" height="64" source="../art/themes/lab/wall_n_s.svg"/>
 </tile>
 <tile id="7">
  <image width="64" height="64" source="../art/themes/lab/wall_n_w_se.svg"/>
 </tile>
 <tile id="8">
  <image width="64" height="64" source="../art/themes/lab/wall_n_se_sw.svg"/>
 </tile>
 <tile id="9">
  <image width="64" height="64" source="../art/themes/lab/wall_n_se.svg"/>
 </tile>
 <tile id="10">
  <image width="64" height="64" source="../art/themes/lab/wall_n_w.svg"/>
 </tile>
 <tile id="11">
  <image width="64" height="64" source="../art/themes/lab/wall_n_sw.svg"/>
 </tile>
 <tile id="12">
  <image width="64" height="64" source="../art/themes/lab/wall_n.svg"/>
 </tile>
 <tile id="13">
  <image width="64" height="64" source="../art/themes/lab/wall_e_s_w.svg"/>
 </tile>
 <tile id="14">
  <image width="64" height="64" source="../art/themes/lab/wall_e_s_nw.svg"/>
 </tile>
 <tile id="15">
  <image width="64" height="64" source="../art/themes/lab/wall_e_s.svg"/>
 </tile>
 <tile id="16">
  <image width="64" height="64" source="../art/themes/lab/wall_e_w.svg"/>
 </tile>
 <tile id="17">
  <image width="64" height="64" source="../art/themes/lab/wall_e_sw_nw.svg"/>
 </tile>
 <tile id="18">
  <image width="64" height="64" source="../art/themes/lab/wall_e_sw.svg"/>
 </tile>
 <tile id="19">
  <image width="64" height="64" source="../art/themes/lab/wall_e_nw.svg"/>
 </tile>
 <tile id="20">
  <image width="64" height="64" source="../art/themes/lab/wall_e.svg"/>
 </tile>
 <tile id="21">
  <image width="64" height="64" source="../art/themes/lab/wall_s_w_ne.svg"/>
 </tile>
 <tile id="22">
  <image width="64" height="64" source="../art/themes/lab/wall_s_ne_nw.svg"/>
 </tile>
 <tile id="23">
  <image width="64" height="64" source="../art/themes/lab/wall_s_ne.svg"/>
 </tile>
 <tile id="24">
  <image width="64" height="64" source="../art/themes/lab/wall_w_ne_se.svg"/>
 </tile>
 <tile id="25">
  <image width="64" height="64" source="../art/themes/lab/wall_ne_se_sw_nw.svg"/>
 </tile>
 <tile id="26">
  <image width="64" height="64" source="../art/themes/lab/wall_ne_se_sw.svg"/>
 </tile>
 <tile id="27">
  <image width="64" height="64" source="../art/themes/lab/wall_ne_se_nw.svg"/>
 </tile>
 <tile id="28">
  <image width="64" height="64" source="../art/themes/lab/wall_ne_se.svg"/>
 </tile>
 <tile id="29">
  <image width="64" height="64" source="../art/themes/lab/wall_w_ne.svg"/>
 </tile>
 <tile id="30">
  <image width="64" height="64" source="../art/themes/lab/wall_ne_sw_nw.svg"/>
 </tile>
 <tile id="31">
  <image width="64" height="64" source="../art/themes/lab/wall_ne_sw.svg"/>
 </tile>
 <tile id="32">
  <image width="64" height="64" source="../art/themes/lab/wall_ne_nw.svg"/>
 </tile>
 <tile id="33">
  <image width="64" height="64" source="../art/themes/lab/wall_ne.svg"/>
 </tile>
 <tile id="34">
  <image width="64" height="64" source="../art/themes/lab/wall_s_w.svg"/>
 </tile>
 <tile id="35">
  <image width="64" height="64" source="../art/themes/lab/wall_s_nw.svg"/>
 </tile>
 <tile id="36">
  <image width="64" height="64" source="../art/themes/lab/wall_s.svg"/>
 </tile>
 <tile id="37">
  <image width="64" height="64" source="../art/themes/lab/wall_w_se.svg"/>
 </tile>
 <tile id="38">
  <image width="64" height="64" source="../art/themes/lab/wall_se_sw_nw.svg"/>
 </tile>
 <tile id="39">
  <image width="64" height="64" source="../art/themes/lab/wall_se_sw.svg"/>
 </tile>
 <tile id="40">
  <image width="64" height="64" source="../art/themes/lab/wall_se_nw.svg"/>
 </tile>
 <tile id="41">
  <image width="64" height="64" source="../art/themes/lab/wall_se.svg"/>
 </tile>
 <tile id="42">
  <image width="64" height="64" source="../art/themes/lab/wall_w.svg"/>
 </tile>
 <tile id="43">
  <image width="64" height="64" source="../art/themes/lab/wall_sw_nw.svg"/>
 </tile>
 <tile id="44">
  <image width="64" height="64" source="../art/themes/lab/wall_sw.svg"/>
 </tile>
 <tile id="45">
  <image width="64" height="64" source="../art/themes/lab/wall_nw.svg"/>
 </tile>
 <tile id="46">
  <image width="64" height="64" source="../art/themes/lab/wall_middle.svg"/>
 </tile>
 <tile id="47">
  <image width="64" height="64" source="../art/themes/lab/roof_n_e_s_w.svg"/>
 </tile>
 <tile id="48">
  <image width="64" height="64" source="../art/themes/lab/roof_n_e_s.svg"/>
 </tile>
 <tile id="49">
  <image width="64" height="64" source="../art/themes/lab/roof_n_e_w.svg"/>
 </tile>
 <tile id="50">
  <image width="64" height="64" source="../art/themes/lab/roof_n_e_sw.svg"/>
 </tile>
 <tile id="51">
  <image width="64" height="64" source="../art/themes/lab/roof_n_e.svg"/>
 </tile>
 <tile id="52">
  <image width="64" height="64" source="../art/themes/lab/roof_n_s_w.svg"/>
 </tile>
 <tile id="53">
  <image width="64" height="64" source="../art/themes/lab/roof_n_s.svg"/>
 </tile>
 <tile id="54">
  <image width="64" height="64" source="../art/themes/lab/roof_n_w_se.svg"/>
 </tile>
 <tile id="55">
  <image width="64" height="64" source="../art/themes/lab/roof_n_se_sw.svg"/>
 </tile>
 <tile id="56">
  <image width="64" height="64" source="../art/themes/lab/roof_n_se.svg"/>
 </tile>
 <tile id="57">
  <image width="64" height="64" source="../art/themes/lab/roof_n_w.svg"/>
 </tile>
 <tile id="58">
  <image width="64" height="64" source="../art/themes/lab/roof_n_sw.svg"/>
 </tile>
 <tile id="59">
  <image width="64" height="64" source="../art/themes/lab/roof_n.svg"/>
 </tile>
 <tile id="60">
  <image width="64" height="64" source="../art/themes/lab/roof_e_s_w.svg"/>
 </tile>
 <tile id="61">
  <image width="64" height="64" source="../art/themes/lab/roof_e_s_nw.svg"/>
 </tile>
 <tile id="62">
  <image width="64" height="64" source="../art/themes/lab/roof_e_s.svg"/>
 </tile>
 <tile id="63">
  <image width="64" height="64" source="../art/themes/lab/roof_e_w.svg"/>
 </tile>
 <tile id="64">
  <image width="64" height="64" source="../art/themes/lab/roof_e_sw_nw.svg"/>
 </tile>
 <tile id="65">
  <image width="64" height="64" source="../art/themes/lab/roof_e_sw.svg"/>
 </tile>
 <tile id="66">
  <image width="64" height="64" source="../art/themes/lab/roof_e_nw.svg"/>
 </tile>
 <tile id="67">
  <image width="64" height="64" source="../art/themes/lab/roof_e.svg"/>
 </tile>
 <tile id="68">
  <image width="64" height="64" source="../art/themes/lab/roof_s_w_ne.svg"/>
 </tile>
 <tile id="69">
  <image width="64" height="64" source="../art/themes/lab/roof_s_ne_nw.svg"/>
 </tile>
 <tile id="70">
  <image width="64" height="64" source="../art/themes/lab/roof_s_ne.svg"/>
 </tile>
 <tile id="71">
  <image width="64" height="64" source="../art/themes/lab/roof_w_ne_se.svg"/>
 </tile>
 <tile id="72">
  <image width="64" height="64" source="../art/themes/lab/roof_ne_se_sw_nw.svg"/>
 </tile>
 <tile id="73">
  <image width="64" height="64" source="../art/themes/lab/roof_ne_se_sw.svg"/>
 </tile>
 <tile id="74">
  <image width="64" height="64" source="../art/themes/lab/roof_ne_se_nw.svg"/>
 </tile>
 <tile id="75">
  <image width="64" height="64" source="../art/themes/lab/roof_ne_se.svg"/>
 </tile>
 <tile id="76">
  <image width="64" height="64" source="../art/themes/lab/roof_w_ne.svg"/>
 </tile>
 <tile id="77">
  <image width="64" height="64" source="../art/themes/lab/roof_ne_sw_nw.svg"/>
 </tile>
 <tile id="78">
  <image width="64" height="64" source="../art/themes/lab/roof_ne_sw.svg"/>
 </tile>
 <tile id="79">
  <image width="64" height="64" source="../art/themes/lab/roof_ne_nw.svg"/>
 </tile>
 <tile id="80">
  <image width="64" height="64" source="../art/themes/lab/roof_ne.svg"/>
 </tile>
 <tile id="81">
  <image width="64" height="64" source="../art/themes/lab/roof_s_w.svg"/>
 </tile>
 <tile id="82">
  <image width="64" height="64" source="../art/themes/lab/roof_s_nw.svg"/>
 </tile>
 <tile id="83">
  <image width="64" height="64" source="../art/themes/lab/roof_s.svg"/>
 </tile>
 <tile id="84">
  <image width="64" height="64" source="../art/themes/lab/roof_w_se.svg"/>
 </tile>
 <tile id="85">
  <image width="64" height="64" source="../art/themes/lab/roof_se_sw_nw.svg"/>
 </tile>
 <tile id="86">
  <image width="64" height="64" source="../art/themes/lab/roof_se_sw.svg"/>
 </tile>
 <tile id="87">
  <image width="64" height="64" source="../art/themes/lab/roof_se_nw.svg"/>
 </tile>
 <tile id="88">
  <image width="64" height="64" source="../art/themes/lab/roof_se.svg"/>
 </tile>
 <tile id="89">
  <image width="64" height="64" source="../art/themes/lab/roof_w.svg"/>
 </tile>
 <tile id="90">
  <image width="64" height="64" source="../art/themes/lab/roof_sw_nw.svg"/>
 </tile>
 <tile id="91">
  <image width="64" height="64" source="../art/themes/lab/roof_sw.svg"/>
 </tile>
 <tile id="92">
  <image width="64" height="64" source="../art/themes/lab/roof_nw.svg"/>
 </tile>
 <tile id="93">
  <image width="64" height="64" source="../art/themes/lab/roof_middle.svg"/>
 </tile>
 <tile id="94">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="hex1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex1_0_0.svg"/>
 </tile>
 <tile id="95">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="hex1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex1_1_0.svg"/>
 </tile>
 <tile id="96">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="hex1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex1_2_0.svg"/>
 </tile>
 <tile id="97">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="hex1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex1_0_1.svg"/>
 </tile>
 <tile id="98">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="hex1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex1_1_1.svg"/>
 </tile>
 <tile id="99">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="hex1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex1_2_1.svg"/>
 </tile>
 <tile id="100">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="hex2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex2_0_0.svg"/>
 </tile>
 <tile id="101">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="hex2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex2_1_0.svg"/>
 </tile>
 <tile id="102">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="hex2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex2_2_0.svg"/>
 </tile>
 <tile id="103">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="hex2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex2_0_1.svg"/>
 </tile>
 <tile id="104">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="hex2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex2_1_1.svg"/>
 </tile>
 <tile id="105">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="hex2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hex2_2_1.svg"/>
 </tile>
 <tile id="106">
  <properties>
   <property name="role" value="floor"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/grid.svg"/>
 </tile>
 <tile id="107">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="glass1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/glass1_0_0.svg"/>
 </tile>
 <tile id="108">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="glass1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/glass1_1_0.svg"/>
 </tile>
 <tile id="109">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="glass1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/glass1_0_1.svg"/>
 </tile>
 <tile id="110">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="glass1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/glass1_1_1.svg"/>
 </tile>
 <tile id="111">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="glass2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/glass2_0_0.svg"/>
 </tile>
 <tile id="112">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="glass2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/glass2_1_0.svg"/>
 </tile>
 <tile id="113">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="glass2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/glass2_0_1.svg"/>
 </tile>
 <tile id="114">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="glass2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/glass2_1_1.svg"/>
 </tile>
 <tile id="115">
  <properties>
   <property name="role" value="floor"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/clean_room.svg"/>
 </tile>
 <tile id="116">
  <properties>
   <property name="role" value="paint"/>
   <property name="symbol" value="="/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hazard_across.svg"/>
 </tile>
 <tile id="117">
  <properties>
   <property name="role" value="paint"/>
   <property name="symbol" value="I"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hazard_along.svg"/>
 </tile>
 <tile id="118">
  <properties>
   <property name="role" value="paint"/>
   <property name="symbol" value="g"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/grating.svg"/>
 </tile>
 <tile id="119">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="chevrons"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="^"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/chevrons_0_0.svg"/>
 </tile>
 <tile id="120">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="chevrons"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="^"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/chevrons_1_0.svg"/>
 </tile>
 <tile id="121">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="guide_lights"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="|"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/guide_lights_0_0.svg"/>
 </tile>
 <tile id="122">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="guide_lights"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="|"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/guide_lights_1_0.svg"/>
 </tile>
 <tile id="123">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="test_bay"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/test_bay_0_0.svg"/>
 </tile>
 <tile id="124">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="test_bay"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/test_bay_1_0.svg"/>
 </tile>
 <tile id="125">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="test_bay"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/test_bay_2_0.svg"/>
 </tile>
 <tile id="126">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="test_bay"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/test_bay_0_1.svg"/>
 </tile>
 <tile id="127">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="test_bay"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/test_bay_1_1.svg"/>
 </tile>
 <tile id="128">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="test_bay"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/test_bay_2_1.svg"/>
 </tile>
 <tile id="129">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="test_bay"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/test_bay_0_2.svg"/>
 </tile>
 <tile id="130">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="test_bay"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/test_bay_1_2.svg"/>
 </tile>
 <tile id="131">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="test_bay"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/test_bay_2_2.svg"/>
 </tile>
 <tile id="132">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="emblem"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/emblem_0_0.svg"/>
 </tile>
 <tile id="133">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="emblem"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/emblem_1_0.svg"/>
 </tile>
 <tile id="134">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="emblem"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/emblem_2_0.svg"/>
 </tile>
 <tile id="135">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="emblem"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/emblem_0_1.svg"/>
 </tile>
 <tile id="136">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="emblem"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/emblem_1_1.svg"/>
 </tile>
 <tile id="137">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="emblem"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/emblem_2_1.svg"/>
 </tile>
 <tile id="138">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="emblem"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/emblem_0_2.svg"/>
 </tile>
 <tile id="139">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="emblem"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/emblem_1_2.svg"/>
 </tile>
 <tile id="140">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="emblem"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/emblem_2_2.svg"/>
 </tile>
 <tile id="141" probability="2">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="c"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/case_white.svg"/>
 </tile>
 <tile id="142" probability="1">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="c"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/case_orange.svg"/>
 </tile>
 <tile id="143" probability="1">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="c"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/case_violet.svg"/>
 </tile>
 <tile id="144">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="o"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/canisters.svg"/>
 </tile>
 <tile id="145">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="o"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/waste_drum.svg"/>
 </tile>
 <tile id="146">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="o"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/coolant_drum.svg"/>
 </tile>
 <tile id="147">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="s"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/server1.svg"/>
 </tile>
 <tile id="148">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="s"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/server2.svg"/>
 </tile>
 <tile id="149">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="s"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/server3.svg"/>
 </tile>
 <tile id="150" probability="3">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="m"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/duct.svg"/>
 </tile>
 <tile id="151">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="m"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/duct_junction.svg"/>
 </tile>
 <tile id="152">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="n"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/duct_along.svg"/>
 </tile>
 <tile id="153">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="x"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cold_store.svg"/>
 </tile>
 <tile id="154">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="t"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/tank_squid.svg"/>
 </tile>
 <tile id="155">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="t"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/tank_sprout.svg"/>
 </tile>
 <tile id="156">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="e"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/terminal.svg"/>
 </tile>
 <tile id="157">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="vat_squid"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/vat_squid_0_0.svg"/>
 </tile>
 <tile id="158">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="vat_squid"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/vat_squid_1_0.svg"/>
 </tile>
 <tile id="159">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="vat_squid"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/vat_squid_0_1.svg"/>
 </tile>
 <tile id="160">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="vat_squid"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/vat_squid_1_1.svg"/>
 </tile>
 <tile id="161">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="vat_sprout"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/vat_sprout_0_0.svg"/>
 </tile>
 <tile id="162">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="vat_sprout"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/vat_sprout_1_0.svg"/>
 </tile>
 <tile id="163">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="vat_sprout"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/vat_sprout_0_1.svg"/>
 </tile>
 <tile id="164">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="vat_sprout"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/vat_sprout_1_1.svg"/>
 </tile>
 <tile id="165">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="centrifuge"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/centrifuge_0_0.svg"/>
 </tile>
 <tile id="166">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="centrifuge"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/centrifuge_1_0.svg"/>
 </tile>
 <tile id="167">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="centrifuge"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/centrifuge_0_1.svg"/>
 </tile>
 <tile id="168">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="centrifuge"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/centrifuge_1_1.svg"/>
 </tile>
 <tile id="169">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="coil"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/coil_0_0.svg"/>
 </tile>
 <tile id="170">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="coil"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/coil_1_0.svg"/>
 </tile>
 <tile id="171">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="coil"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/coil_0_1.svg"/>
 </tile>
 <tile id="172">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="coil"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/coil_1_1.svg"/>
 </tile>
 <tile id="173">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="console"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="d"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/console_0_0.svg"/>
 </tile>
 <tile id="174">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="console"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="d"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/console_1_0.svg"/>
 </tile>
 <tile id="175">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="mainframe_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_along_0_0.svg"/>
 </tile>
 <tile id="176">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="mainframe_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_along_1_0.svg"/>
 </tile>
 <tile id="177">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="mainframe_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_along_0_1.svg"/>
 </tile>
 <tile id="178">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="mainframe_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_along_1_1.svg"/>
 </tile>
 <tile id="179">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="mainframe_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_along_0_2.svg"/>
 </tile>
 <tile id="180">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="mainframe_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_along_1_2.svg"/>
 </tile>
 <tile id="181">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="mainframe_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_across_0_0.svg"/>
 </tile>
 <tile id="182">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="mainframe_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_across_1_0.svg"/>
 </tile>
 <tile id="183">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="mainframe_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_across_2_0.svg"/>
 </tile>
 <tile id="184">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="mainframe_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_across_0_1.svg"/>
 </tile>
 <tile id="185">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="mainframe_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_across_1_1.svg"/>
 </tile>
 <tile id="186">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="mainframe_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/mainframe_across_2_1.svg"/>
 </tile>
 <tile id="187">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="cistern_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_along_0_0.svg"/>
 </tile>
 <tile id="188">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="cistern_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_along_1_0.svg"/>
 </tile>
 <tile id="189">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="cistern_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_along_0_1.svg"/>
 </tile>
 <tile id="190">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="cistern_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_along_1_1.svg"/>
 </tile>
 <tile id="191">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="cistern_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_along_0_2.svg"/>
 </tile>
 <tile id="192">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="cistern_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_along_1_2.svg"/>
 </tile>
 <tile id="193">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="cistern_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_across_0_0.svg"/>
 </tile>
 <tile id="194">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="cistern_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_across_1_0.svg"/>
 </tile>
 <tile id="195">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="cistern_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_across_2_0.svg"/>
 </tile>
 <tile id="196">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="cistern_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_across_0_1.svg"/>
 </tile>
 <tile id="197">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="cistern_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_across_1_1.svg"/>
 </tile>
 <tile id="198">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="cistern_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cistern_across_2_1.svg"/>
 </tile>
 <tile id="199">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="workbench_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_along_0_0.svg"/>
 </tile>
 <tile id="200">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="workbench_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_along_1_0.svg"/>
 </tile>
 <tile id="201">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="workbench_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_along_0_1.svg"/>
 </tile>
 <tile id="202">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="workbench_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_along_1_1.svg"/>
 </tile>
 <tile id="203">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="workbench_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_along_0_2.svg"/>
 </tile>
 <tile id="204">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="workbench_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_along_1_2.svg"/>
 </tile>
 <tile id="205">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="workbench_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_across_0_0.svg"/>
 </tile>
 <tile id="206">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="workbench_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_across_1_0.svg"/>
 </tile>
 <tile id="207">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="workbench_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_across_2_0.svg"/>
 </tile>
 <tile id="208">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="workbench_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_across_0_1.svg"/>
 </tile>
 <tile id="209">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="workbench_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_across_1_1.svg"/>
 </tile>
 <tile id="210">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="workbench_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/workbench_across_2_1.svg"/>
 </tile>
 <tile id="211">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="reactor"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="R"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/reactor_0_0.svg"/>
 </tile>
 <tile id="212">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="reactor"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="R"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/reactor_1_0.svg"/>
 </tile>
 <tile id="213">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="reactor"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="R"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/reactor_2_0.svg"/>
 </tile>
 <tile id="214">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="reactor"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="R"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/reactor_0_1.svg"/>
 </tile>
 <tile id="215">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="reactor"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="R"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/reactor_1_1.svg"/>
 </tile>
 <tile id="216">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="reactor"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="R"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/reactor_2_1.svg"/>
 </tile>
 <tile id="217">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="reactor"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="R"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/reactor_0_2.svg"/>
 </tile>
 <tile id="218">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="reactor"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="R"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/reactor_1_2.svg"/>
 </tile>
 <tile id="219">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="reactor"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="R"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/reactor_2_2.svg"/>
 </tile>
 <tile id="220">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="stasis_pod"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/stasis_pod_0_0.svg"/>
 </tile>
 <tile id="221">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="stasis_pod"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/stasis_pod_0_1.svg"/>
 </tile>
 <tile id="222">
  <properties>
   <property name="role" value="door"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/airlock.svg"/>
 </tile>
 <tile id="223">
  <properties>
   <property name="role" value="outside"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/coolant1.svg"/>
 </tile>
 <tile id="224">
  <properties>
   <property name="role" value="outside"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/coolant2.svg"/>
 </tile>
 <tile id="225">
  <properties>
   <property name="role" value="outside"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/coolant3.svg"/>
 </tile>
 <tile id="226">
  <properties>
   <property name="role" value="outside"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/coolant4.svg"/>
 </tile>
 <tile id="227">
  <properties>
   <property name="role" value="outside"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/coolant5.svg"/>
 </tile>
 <tile id="228" probability="1">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="face"/>
   <property name="piece" value="ceiling_light"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/ceiling_light_0_0.svg"/>
 </tile>
 <tile id="229" probability="1">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="face"/>
   <property name="piece" value="ceiling_light"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/ceiling_light_1_0.svg"/>
 </tile>
 <tile id="230" probability="1">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="face"/>
   <property name="piece" value="ceiling_light"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/ceiling_light_2_0.svg"/>
 </tile>
 <tile id="231" probability="1">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="floor"/>
   <property name="piece" value="ceiling_light"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/ceiling_light_0_1.svg"/>
 </tile>
 <tile id="232" probability="1">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="floor"/>
   <property name="piece" value="ceiling_light"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/ceiling_light_1_1.svg"/>
 </tile>
 <tile id="233" probability="1">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="floor"/>
   <property name="piece" value="ceiling_light"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/ceiling_light_2_1.svg"/>
 </tile>
 <tile id="234" probability="1">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="floor"/>
   <property name="piece" value="ceiling_light"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/ceiling_light_0_2.svg"/>
 </tile>
 <tile id="235" probability="1">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="floor"/>
   <property name="piece" value="ceiling_light"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/ceiling_light_1_2.svg"/>
 </tile>
 <tile id="236" probability="1">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="floor"/>
   <property name="piece" value="ceiling_light"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/ceiling_light_2_2.svg"/>
 </tile>
 <tile id="237" probability="0.2">
  <properties>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="face"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/wall_monitor.svg"/>
 </tile>
 <tile id="238" probability="0.12">
  <properties>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="face"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/warning_sign.svg"/>
 </tile>
 <tile id="239" probability="0.12">
  <properties>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="face"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/keypad.svg"/>
 </tile>
 <tile id="240" probability="0.08">
  <properties>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="wall"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/wall_fan.svg"/>
 </tile>
 <tile id="241" probability="0.03">
  <properties>
   <property name="gap" type="int" value="10"/>
   <property name="on" value="wall"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/wall_label.svg"/>
 </tile>
 <tile id="242" probability="0.012">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="floor"/>
   <property name="piece" value="spill"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/spill_0_0.svg"/>
 </tile>
 <tile id="243" probability="0.012">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="floor"/>
   <property name="piece" value="spill"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/spill_1_0.svg"/>
 </tile>
 <tile id="244" probability="0.012">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="floor"/>
   <property name="piece" value="cables"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cables_0_0.svg"/>
 </tile>
 <tile id="245" probability="0.012">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="floor"/>
   <property name="piece" value="cables"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cables_1_0.svg"/>
 </tile>
 <tile id="246" probability="0.015">
  <properties>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="floor"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/hatch.svg"/>
 </tile>
 <tile id="247" probability="0.018">
  <properties>
   <property name="gap" type="int" value="7"/>
   <property name="on" value="floor"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/floor_vent.svg"/>
 </tile>
 <tile id="248" probability="0.012">
  <properties>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="floor"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/notes.svg"/>
 </tile>
 <tile id="249" probability="0.012">
  <properties>
   <property name="gap" type="int" value="7"/>
   <property name="on" value="floor"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/shards.svg"/>
 </tile>
 <tile id="250" probability="0.01">
  <properties>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="floor"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/claw_marks.svg"/>
 </tile>
 <tile id="251" probability="0.07">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turbine"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/turbine_0_0.svg"/>
 </tile>
 <tile id="252" probability="0.07">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turbine"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/turbine_1_0.svg"/>
 </tile>
 <tile id="253" probability="0.07">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turbine"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/turbine_0_1.svg"/>
 </tile>
 <tile id="254" probability="0.07">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turbine"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/turbine_1_1.svg"/>
 </tile>
 <tile id="255" probability="0.06">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="roof"/>
   <property name="piece" value="geode"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/geode_0_0.svg"/>
 </tile>
 <tile id="256" probability="0.06">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="roof"/>
   <property name="piece" value="geode"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/geode_1_0.svg"/>
 </tile>
 <tile id="257" probability="0.06">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="roof"/>
   <property name="piece" value="geode"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/geode_0_1.svg"/>
 </tile>
 <tile id="258" probability="0.06">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="roof"/>
   <property name="piece" value="geode"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/geode_1_1.svg"/>
 </tile>
 <tile id="259" probability="0.08">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="7"/>
   <property name="on" value="roof"/>
   <property name="piece" value="pipes_along"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/pipes_along_0_0.svg"/>
 </tile>
 <tile id="260" probability="0.08">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="7"/>
   <property name="on" value="roof"/>
   <property name="piece" value="pipes_along"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/pipes_along_0_1.svg"/>
 </tile>
 <tile id="261" probability="0.08">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="7"/>
   <property name="on" value="roof"/>
   <property name="piece" value="pipes_along"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/pipes_along_0_2.svg"/>
 </tile>
 <tile id="262" probability="0.07">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="7"/>
   <property name="on" value="roof"/>
   <property name="piece" value="pipes_across"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/pipes_across_0_0.svg"/>
 </tile>
 <tile id="263" probability="0.07">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="7"/>
   <property name="on" value="roof"/>
   <property name="piece" value="pipes_across"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/pipes_across_1_0.svg"/>
 </tile>
 <tile id="264" probability="0.07">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="7"/>
   <property name="on" value="roof"/>
   <property name="piece" value="pipes_across"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/pipes_across_2_0.svg"/>
 </tile>
 <tile id="265" probability="0.07">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="roof"/>
   <property name="piece" value="transformer"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/transformer_0_0.svg"/>
 </tile>
 <tile id="266" probability="0.07">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="roof"/>
   <property name="piece" value="transformer"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/transformer_1_0.svg"/>
 </tile>
 <tile id="267" probability="0.06">
  <properties>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="roof"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/crystals_violet.svg"/>
 </tile>
 <tile id="268" probability="0.06">
  <properties>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="roof"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/crystals_blue.svg"/>
 </tile>
 <tile id="269" probability="0.14">
  <properties>
   <property name="gap" type="int" value="3"/>
   <property name="on" value="roof"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/boulders.svg"/>
 </tile>
 <tile id="270" probability="0.03">
  <properties>
   <property name="gap" type="int" value="7"/>
   <property name="on" value="roof"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/fissure.svg"/>
 </tile>
 <tile id="271" probability="0.15">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="outside"/>
   <property name="piece" value="cooling_rods"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cooling_rods_0_0.svg"/>
 </tile>
 <tile id="272" probability="0.15">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="outside"/>
   <property name="piece" value="cooling_rods"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cooling_rods_1_0.svg"/>
 </tile>
 <tile id="273" probability="0.15">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="outside"/>
   <property name="piece" value="cooling_rods"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cooling_rods_0_1.svg"/>
 </tile>
 <tile id="274" probability="0.15">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="outside"/>
   <property name="piece" value="cooling_rods"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/cooling_rods_1_1.svg"/>
 </tile>
 <tile id="275" probability="0.1">
  <properties>
   <property name="gap" type="int" value="3"/>
   <property name="on" value="outside"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/bubbles.svg"/>
 </tile>
 <tile id="276" probability="0.03">
  <properties>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="outside"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/floating_drum.svg"/>
 </tile>
 <tile id="277">
  <properties>
   <property name="shadow" value="n"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/shadow_n.svg"/>
 </tile>
 <tile id="278">
  <properties>
   <property name="shadow" value="n nw"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/shadow_n_nw.svg"/>
 </tile>
 <tile id="279">
  <properties>
   <property name="shadow" value="w"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/shadow_w.svg"/>
 </tile>
 <tile id="280">
  <properties>
   <property name="shadow" value="w nw"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/shadow_w_nw.svg"/>
 </tile>
 <tile id="281">
  <properties>
   <property name="shadow" value="nw"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/shadow_nw.svg"/>
 </tile>
 <tile id="282">
  <properties>
   <property name="shadow" value="n w"/>
  </properties>
  <image width="64" height="64" source="../art/themes/lab/shadow_n_w.svg"/>
 </tile>
 <wangsets>
  <wangset name="wall" type="mixed" tile="0">
   <wangcolor name="wall" color="#b4c9d2" tile="-1" probability="1"/>
   <wangtile tileid="0" wangid="0,0,0,0,0,0,0,0"/>
   <wangtile tileid="1" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="2" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="3" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="4" wangid="0,0,0,0,1,1,1,0"/>
   <wangtile tileid="5" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="6" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="7" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="8" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="9" wangid="0,0,1,0,1,1,1,0"/>
   <wangtile tileid="10" wangid="0,0,1,1,1,0,0,0"/>
   <wangtile tileid="11" wangid="0,0,1,1,1,0,1,0"/>
   <wangtile tileid="12" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="13" wangid="1,0,0,0,0,0,0,0"/>
   <wangtile tileid="14" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="15" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="16" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="17" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="18" wangid="1,0,0,0,1,0,1,1"/>
   <wangtile tileid="19" wangid="1,0,0,0,1,1,1,0"/>
   <wangtile tileid="20" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="21" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="22" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="23" wangid="1,0,1,0,0,0,1,1"/>
   <wangtile tileid="24" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="25" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="26" wangid="1,0,1,0,1,0,1,1"/>
   <wangtile tileid="27" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="28" wangid="1,0,1,0,1,1,1,1"/>
   <wangtile tileid="29" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="30" wangid="1,0,1,1,1,0,1,0"/>
   <wangtile tileid="31" wangid="1,0,1,1,1,0,1,1"/>
   <wangtile tileid="32" wangid="1,0,1,1,1,1,1,0"/>
   <wangtile tileid="33" wangid="1,0,1,1,1,1,1,1"/>
   <wangtile tileid="34" wangid="1,1,1,0,0,0,0,0"/>
   <wangtile tileid="35" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="36" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="37" wangid="1,1,1,0,1,0,0,0"/>
   <wangtile tileid="38" wangid="1,1,1,0,1,0,1,0"/>
   <wangtile tileid="39" wangid="1,1,1,0,1,0,1,1"/>
   <wangtile tileid="40" wangid="1,1,1,0,1,1,1,0"/>
   <wangtile tileid="41" wangid="1,1,1,0,1,1,1,1"/>
   <wangtile tileid="42" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="43" wangid="1,1,1,1,1,0,1,0"/>
   <wangtile tileid="44" wangid="1,1,1,1,1,0,1,1"/>
   <wangtile tileid="45" wangid="1,1,1,1,1,1,1,0"/>
   <wangtile tileid="46" wangid="1,1,1,1,1,1,1,1"/>
  </wangset>
  <wangset name="roof" type="mixed" tile="47">
   <wangcolor name="roof" color="#353452" tile="-1" probability="1"/>
   <wangtile tileid="47" wangid="0,0,0,0,0,0,0,0"/>
   <wangtile tileid="48" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="49" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="50" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="51" wangid="0,0,0,0,1,1,1,0"/>
   <wangtile tileid="52" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="53" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="54" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="55" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="56" wangid="0,0,1,0,1,1,1,0"/>
   <wangtile tileid="57" wangid="0,0,1,1,1,0,0,0"/>
   <wangtile tileid="58" wangid="0,0,1,1,1,0,1,0"/>
   <wangtile tileid="59" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="60" wangid="1,0,0,0,0,0,0,0"/>
   <wangtile tileid="61" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="62" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="63" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="64" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="65" wangid="1,0,0,0,1,0,1,1"/>
   <wangtile tileid="66" wangid="1,0,0,0,1,1,1,0"/>
   <wangtile tileid="67" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="68" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="69" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="70" wangid="1,0,1,0,0,0,1,1"/>
   <wangtile tileid="71" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="72" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="73" wangid="1,0,1,0,1,0,1,1"/>
   <wangtile tileid="74" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="75" wangid="1,0,1,0,1,1,1,1"/>
   <wangtile tileid="76" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="77" wangid="1,0,1,1,1,0,1,0"/>
   <wangtile tileid="78" wangid="1,0,1,1,1,0,1,1"/>
   <wangtile tileid="79" wangid="1,0,1,1,1,1,1,0"/>
   <wangtile tileid="80" wangid="1,0,1,1,1,1,1,1"/>
   <wangtile tileid="81" wangid="1,1,1,0,0,0,0,0"/>
   <wangtile tileid="82" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="83" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="84" wangid="1,1,1,0,1,0,0,0"/>
   <wangtile tileid="85" wangid="1,1,1,0,1,0,1,0"/>
   <wangtile tileid="86" wangid="1,1,1,0,1,0,1,1"/>
   <wangtile tileid="87" wangid="1,1,1,0,1,1,1,0"/>
   <wangtile tileid="88" wangid="1,1,1,0,1,1,1,1"/>
   <wangtile tileid="89" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="90" wangid="1,1,1,1,1,0,1,0"/>
   <wangtile tileid="91" wangid="1,1,1,1,1,0,1,1"/>
   <wangtile tileid="92" wangid="1,1,1,1,1,1,1,0"/>
   <wangtile tileid="93" wangid="1,1,1,1,1,1,1,1"/>
  </wangset>
 </wangsets>
</tileset>
